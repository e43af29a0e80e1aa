/*
 * Entry point of the command-line tool. It creates the Qt application, takes the language option
 * out of the arguments and installs that language, then dispatches on the first remaining argument
 * to scan, read or cd, or prints help or the version. A missing or unknown command gives a usage
 * error.
 */
#include "CliCd.h"
#include "CliRead.h"
#include "CliScan.h"
#include "CliUsage.h"
#include "settings/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelvaro-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVARO_VERSION));

    QStringList args = QCoreApplication::arguments();
    // Removes the program name, so args hold only options and the command.
    args.removeFirst();
    QString languageError;
    // This is done before the command is read, so the messages of every command use the chosen
    // language; an invalid value ends the run with a usage error.
    const auto language = kelvaro::TakeLanguageOption(args, kelvaro::MessageLocale(), &languageError);
    if (!language)
        return kelvaro::cli::UsageError(languageError);
    kelvaro::InstallInterfaceLanguage(app, *language, QCoreApplication::applicationDirPath());
    if (args.isEmpty())
        return kelvaro::cli::UsageError(QStringLiteral("no command given"));

    // takeFirst removes the command, leaving each Run…Command only its own arguments.
    const QString command = args.takeFirst();
    // Help and version go to standard output with status 0; usage errors go to standard error.
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        std::fputs(kelvaro::cli::UsageText().toLocal8Bit().constData(), stdout);
        return kelvaro::cli::ExitOk;
    }
    if (command == QLatin1String("--version")) {
        std::fputs(kelvaro::cli::VersionText().toLocal8Bit().constData(), stdout);
        return kelvaro::cli::ExitOk;
    }
    if (command == QLatin1String("scan"))
        return kelvaro::cli::RunScanCommand(args);
    if (command == QLatin1String("read"))
        return kelvaro::cli::RunReadCommand(args);
    if (command == QLatin1String("cd"))
        return kelvaro::cli::RunCdCommand(args);
    return kelvaro::cli::UsageError(QStringLiteral("unknown command \"%1\"").arg(command));
}
