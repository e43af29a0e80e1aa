#pragma once

#include <QSortFilterProxyModel>
#include <QString>

class QWidget;

namespace kelvaro {

// Lets a file dialog list folders and the files the user may run, nothing else: the player and
// the tag editor are programs, and Linux programs have no ".exe" to filter on.
class ExecutableFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

// The chooser of the player and tag editor fields: a program picked in a dialog that lists
// executables, starting in the folder of `current` (or where programs are installed). The name
// is taken as it is, without added quotes; empty when the user cancels.
QString ChooseExecutable(QWidget* parent, const QString& current);

} // namespace kelvaro
