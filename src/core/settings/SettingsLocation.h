#pragma once

#include <QString>

namespace kelvaro {

// Where Settings.ini lives: the file given with --settings; else beside the executable when that
// folder is writable or the file is already there (a portable install); else
// $XDG_CONFIG_HOME/kelvaro/Settings.ini.
QString SettingsFilePath(const QString& explicitPath, const QString& programFolder);

} // namespace kelvaro
