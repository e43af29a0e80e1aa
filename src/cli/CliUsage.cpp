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
        "  kelvaro-cli scan [--settings FILE] [--format text|json] [--output FILE] [--progress] [--jobs N] DIR...\n"
        "      Finds the album folders below each DIR, analyses them on N threads (default: one per\n"
        "      processor) and prints the rows in sorted order, each as soon as the rows before it are done.\n"
        "  kelvaro-cli scan [--settings FILE] --format xls|csv|html|txt|doc|xlsx --output FILE [--progress] [--jobs N] DIR...\n"
        "      Scans as above and saves the rows as the export window does, with its settings.\n"
        "  kelvaro-cli read [--settings FILE] [--format json|text] FILE...\n"
        "      Reads each audio FILE as the album analysis does and prints every value gathered.\n"
        "  kelvaro-cli cd [--settings FILE] [--device DEV | --image FILE] [--cddb] [--server HOST[:PORT]]\n"
        "                 [--format json|text]\n"
        "      Reads the audio CD in a drive (the first one by default) or a disc image (.cue, .toc, .nrg)\n"
        "      and prints its tracks, time, size and disc ids; --cddb also looks it up in the CDDB server\n"
        "      of the settings file or of --server.\n"
        "  kelvaro-cli --help | --version\n"
        "      --version also shows where the settings, the help page and the translations are found.\n"
        "  --lang ru|en before or after the command chooses the language of the messages.\n"
        "\n"
        "Exit status: 0 done, 2 bad usage, 3 start folder missing, 4 no supported files found,\n"
        "5 no drive or no audio CD, 6 CDDB server unreachable or answering with an error.\n");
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
