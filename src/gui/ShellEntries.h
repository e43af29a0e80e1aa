#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro {

// The "Scan with QV_Kelvaro" entry of the file managers' folder menus, as three files below the
// user's data folder ($XDG_DATA_HOME, ~/.local/share): a desktop entry that opens folders
// (applications/QV_Kelvaro-scan.desktop), a Dolphin service menu
// (kio/servicemenus/QV_Kelvaro.desktop) and a Nautilus script
// (nautilus/scripts/Scan with QV_Kelvaro). Each starts `executable` with the chosen folder as
// its one argument.
QStringList ShellEntryFiles(const QString& dataHome);

// Writes the three files, replacing older ones. False, with the reason in `error`, when one of
// them could not be written.
bool AddShellEntries(const QString& executable, const QString& dataHome, QString* error);

// Deletes the three files; files that are absent or cannot be deleted are left as they are.
void RemoveShellEntries(const QString& dataHome);

} // namespace kelvaro
