/*
 * Builds a file dialog that lists only folders and executable files. A proxy filter is placed over
 * the file system model of Qt's own dialog, and the dialog returns the chosen path.
 */
#include "ExecutableChooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>

namespace kelvaro {

bool ExecutableFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Over any other model nothing is filtered out.
    if (!files)
        return true;
    const QFileInfo info = files->fileInfo(files->index(sourceRow, 0, sourceParent));
    // Folders stay, so the user can still move through the tree.
    return info.isDir() || (info.isFile() && info.isExecutable());
}

QString ChooseExecutable(QWidget* parent, const QString& current)
{
    QFileDialog dialog(parent, QFileDialog::tr("Выбор внешней программы..."));
    // The proxy model only works in Qt's own dialog, not in a desktop portal's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ExecutableFilter(&dialog));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QFileDialog::tr("Программы (*)"));
    const QFileInfo info(current);
    // An empty name, or one whose folder no longer exists, opens /usr/bin.
    dialog.setDirectory(!current.isEmpty() && info.dir().exists() ? info.absolutePath() : QStringLiteral("/usr/bin"));
    if (info.isFile())
        dialog.selectFile(info.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace kelvaro
