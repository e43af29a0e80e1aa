/*
 * Handles the scanner buttons that pass the current album, or the program itself, to outside
 * programs. These are the file manager, the player and tag editor set on the settings page, the
 * help file, and the shell entries. Every failed check shows its own warning and ends the action,
 * so no program is started on a missing path.
 */
#include "TfmScaner.h"

#include "ExternalPrograms.h"
#include "SettingsPages.h"
#include "ShellEntries.h"
#include "ui_SettingsPages.h"
#include "ui_TfmScaner.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace kelvaro {

namespace {

// The folder that both shell-entry calls are given.
QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace

// True only for a non-empty path naming an existing folder. Otherwise it warns the user itself, so
// callers simply return.
bool TfmScaner::albumFolderExists()
{
    const QString album = CurrentAlbumPath();
    if (!album.isEmpty() && QFileInfo(album).isDir())
        return true;
    QMessageBox::warning(this, tr("Внимание!"), tr("Не выбрана или не существует папка с альбомом!"));
    return false;
}

void TfmScaner::btOpenInExplorerClick()
{
    if (albumFolderExists())
        QDesktopServices::openUrl(QUrl::fromLocalFile(CurrentAlbumPath()));
}

void TfmScaner::btPlayAlbumClick()
{
    // The player is checked before the album, the tag editor after it.
    const Ui::SettingsPages& pages = ui->pageSettings->controls();
    const QString player = pages.edExtPlayer->text();
    if (!QFileInfo(player).isFile()) {
        QMessageBox::warning(this, tr("Внимание!"), tr("Внешний плеер не найден!"));
        return;
    }
    if (!albumFolderExists())
        return;
    const QString album = CurrentAlbumPath();
    StartProgram(player, PlayerArgument(album, pages.chbPlayCue->isChecked()), album);
}

void TfmScaner::btOpenExtEditorClick()
{
    if (!albumFolderExists())
        return;
    const QString editor = ui->pageSettings->controls().edExtEditor->text();
    if (!QFileInfo(editor).isFile()) {
        QMessageBox::warning(this, tr("Внимание!"), tr("Редактор тэгов не найден!"));
        return;
    }
    StartProgram(editor, CurrentAlbumPath(), CurrentAlbumPath());
}

void TfmScaner::btHelpClick()
{
    const QString help = HelpFilePath(m_programFolder);
    if (QFileInfo(help).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(help));
    else
        QMessageBox::warning(this, tr("Внимание!"), tr("Файл справки [%1] не найден!").arg(help));
}

void TfmScaner::btRegAddClick()
{
    QString error;
    // The entries are added for this running executable's path. On failure the helper's error text
    // is shown as it stands.
    if (!AddShellEntries(QCoreApplication::applicationFilePath(), dataHome(), &error)) {
        QMessageBox::critical(this, tr("Ошибка"), error);
        return;
    }
    QMessageBox::information(this, tr("Сообщение!"), tr("Запись в реестр добавлена!"));
}

void TfmScaner::btRegDelClick()
{
    // Removal reports no failure, so the success message appears in every case.
    RemoveShellEntries(dataHome());
    QMessageBox::information(this, tr("Сообщение!"), tr("Запись из реестра удалена!"));
}

} // namespace kelvaro
