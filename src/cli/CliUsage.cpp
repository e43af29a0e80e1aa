#include "CliUsage.h"

#include <cstdio>

namespace kelvaro::cli {

QString UsageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  kelvaro-cli scan [--settings FILE] [--format text|json] [--output FILE] [--progress] DIR...\n"
        "      Finds the album folders below each DIR, analyses them in sorted order and prints the rows.\n"
        "  kelvaro-cli scan [--settings FILE] --format xls|csv|html|txt|doc|xlsx --output FILE [--progress] DIR...\n"
        "      Scans as above and saves the rows as the export window does, with its settings.\n"
        "  kelvaro-cli read [--settings FILE] [--format json|text] FILE...\n"
        "      Reads each audio FILE as the album analysis does and prints every value gathered.\n"
        "  kelvaro-cli --help | --version\n"
        "\n"
        "Exit status: 0 done, 2 bad usage, 3 start folder missing, 4 no supported files found.\n");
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
