/*
 * Builds the usage text and writes error messages to standard error with a "kelvaro-cli:" prefix.
 * UsageError combines the two and returns ExitUsage, so callers can return its result directly.
 */
#include "CliUsage.h"

#include <cstdio>

namespace kelvaro::cli {

QString UsageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  kelvaro-cli scan [--settings FILE] [--format text|json] [--output FILE] [--progress] [--jobs N] DIR...\n"
        "      Finds the album folders below each DIR, analyses them on N threads (default: one per\n"
        "      processor) and prints the rows in sorted order, each as soon as the rows before it are done.\n"
        "  kelvaro-cli read [--settings FILE] [--format json|text] FILE...\n"
        "      Reads each audio FILE as the album analysis does and prints every value gathered.\n"
        "  kelvaro-cli --help | --version\n"
        "\n"
        "Exit status: 0 done, 2 bad usage, 3 start folder missing, 4 no supported files found.\n");
}

void PrintError(const QString& message)
{
    // toLocal8Bit converts the message to the local 8-bit encoding before printing.
    std::fprintf(stderr, "kelvaro-cli: %s\n", message.toLocal8Bit().constData());
}

int UsageError(const QString& message)
{
    PrintError(message);
    std::fputs(UsageText().toLocal8Bit().constData(), stderr);
    return ExitUsage;
}

} // namespace kelvaro::cli
