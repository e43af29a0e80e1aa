#pragma once

#include "settings/ExportSettings.h"
#include "settings/MainSettings.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kelvaro::cli {

// The options the commands share and the names that follow them.
struct CliArguments {
    QString settingsFile;
    QString format;
    QString outputFile;
    bool progress = false;
    int jobs = 0; // analysis threads; 0 leaves it to the settings file
    QStringList names; // folders or files
    QHash<QString, QString> values; // the command's own options that take a value, by name
    QStringList flags;              // the command's own options without a value that were given
};

// What one command accepts: whether it takes --output and --progress, its formats (the first is
// the default), what its names are called in the error text ("folder", "file"; empty for a
// command that takes none) and the options of its own.
struct CommandSyntax {
    QString command;
    QStringList formats;
    QString nameKind;
    bool output = false;
    bool progress = false;
    QStringList valueOptions; // "--device", ...
    QStringList flagOptions;  // "--cddb", ...
    bool jobs = false;
};

// Returns an error text, empty when the arguments fit the syntax.
QString ParseArguments(const QStringList& args, const CommandSyntax& syntax, CliArguments& out);

// The options of the settings file the arguments name, or of the one the program uses by default;
// a missing file gives the defaults. The CLI only reads it, never creates or writes it.
MainSettings SettingsOf(const CliArguments& arguments);
// The export window's options from the same file.
ExportSettings ExportSettingsOf(const CliArguments& arguments);

} // namespace kelvaro::cli
