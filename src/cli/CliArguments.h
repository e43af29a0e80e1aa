#pragma once

#include "settings/MainSettings.h"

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
};

// What one command accepts: whether it takes --output and --progress, its formats (the first is
// the default) and what its names are called in the error text ("folder", "file").
struct CommandSyntax {
    QString command;
    QStringList formats;
    QString nameKind;
    bool output = false;
    bool progress = false;
    bool jobs = false;
};

// Returns an error text, empty when the arguments fit the syntax.
QString ParseArguments(const QStringList& args, const CommandSyntax& syntax, CliArguments& out);

// The options of the settings file the arguments name, or of the one the program uses by default;
// a missing file gives the defaults. The CLI only reads it, never creates or writes it.
MainSettings SettingsOf(const CliArguments& arguments);

} // namespace kelvaro::cli
