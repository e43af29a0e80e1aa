#pragma once

#include <QString>

namespace kelvaro::cli {

// Exit status of every command.
enum ExitCode {
    ExitOk = 0,
    ExitUsage = 2,
    ExitStartFolderMissing = 3,
    ExitNoAudioFiles = 4,
    ExitNoDisc = 5,
    ExitCddbFailed = 6,
};

QString UsageText();
// The version, and where this copy finds its settings, help page and translations.
QString VersionText();

// Prints the message and the usage to standard error; returns ExitUsage.
int UsageError(const QString& message);

// Prints "kelvaro-cli: message" to standard error.
void PrintError(const QString& message);

} // namespace kelvaro::cli
