#include "CliUsage.h"

#include "settings/ProgramFiles.h"
#include "settings/SettingsLocation.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace kelvaro::cli {

QString UsageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  kelvaro-cli scan [--settings FILE] [--format text|json] [--output FILE] [--progress] DIR...\n"
        "      Finds the album folders below each DIR, analyses them in sorted order and prints the rows.\n"
        "  kelvaro-cli read [--settings FILE] [--format json|text] FILE...\n"
        "      Reads each audio FILE as the album analysis does and prints every value gathered.\n"
        "  kelvaro-cli --help | --version\n"
        "      --version also shows where the settings, the help page and the translations are found.\n"
        "  --lang ru|en before or after the command chooses the language of the messages.\n"
        "\n"
        "Exit status: 0 done, 2 bad usage, 3 start folder missing, 4 no supported files found.\n");
}

QString VersionText()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const auto orNone = [](const QString& path) { return path.isEmpty() ? QStringLiteral("(not found)") : path; };
    const QString translation = FindProgramFile(QStringLiteral("translations/kelvaro_en.qm"), folder);
    return QStringLiteral("kelvaro-cli %1\nsettings: %2\nhelp: %3\ntranslations: %4\n")
        .arg(QStringLiteral(KELVARO_VERSION), SettingsFilePath({}, folder),
             orNone(FindProgramFile(QStringLiteral("Help/Index.html"), folder)),
             orNone(translation.isEmpty() ? QString() : QFileInfo(translation).absolutePath()));
}

void PrintError(const QString& message)
{
    std::fprintf(stderr, "kelvaro-cli: %s\n", message.toLocal8Bit().constData());
}

int UsageError(const QString& message)
{
    PrintError(message);
    std::fputs(UsageText().toLocal8Bit().constData(), stderr);
    return ExitUsage;
}

} // namespace kelvaro::cli
