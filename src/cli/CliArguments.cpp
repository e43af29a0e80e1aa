/*
 * Turns a command's argument list into CliArguments by checking each word against what the
 * command's CommandSyntax allows, and loads the settings file those arguments point to.
 * ParseArguments fills the output as it goes and returns at the first error, so a caller should
 * use the output only when the returned text is empty.
 */
#include "CliArguments.h"

#include "io/IniFile.h"
#include "settings/SettingsLocation.h"

#include <QCoreApplication>

namespace kelvaro::cli {

QString ParseArguments(const QStringList& args, const CommandSyntax& syntax, CliArguments& out)
{
    // The format starts as the syntax's first one, so a later --format overrides it; with no
    // formats listed it stays empty and fails the check after the loop.
    out.format = syntax.formats.value(0);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the following word as the option's value and moves i past it, so that word is
        // never read as a name; as the last word it returns an error instead, e.g. a trailing
        // "--output" gives "--output needs a file".
        auto value = [&](QString& target, const char* what) -> QString {
            if (i + 1 >= args.size())
                return QStringLiteral("%1 needs %2").arg(a, QLatin1String(what));
            target = args[++i];
            return {};
        };
        QString error;
        if (a == QLatin1String("--settings")) {
            error = value(out.settingsFile, "a file");
        } else if (a == QLatin1String("--format")) {
            error = value(out.format, "a value");
        } else if (a == QLatin1String("--output") && syntax.output) {
            error = value(out.outputFile, "a file");
        } else if (a == QLatin1String("--progress") && syntax.progress) {
            out.progress = true;
        } else if (a == QLatin1String("--jobs") && syntax.jobs) {
            QString number;
            error = value(number, "a number of threads");
            bool ok = false;
            // A missing value leaves number empty and jobs 0, but the error from value() is kept
            // because the range check runs only when error is empty; "--jobs 0" or "--jobs x" gets
            // the range error.
            out.jobs = number.toInt(&ok);
            if (error.isEmpty() && (!ok || out.jobs < 1))
                error = QStringLiteral("--jobs needs a number of threads from 1 up, not \"%1\"").arg(number);
        } else if (a == QLatin1String("--")) {
            out.names.append(args.mid(i + 1));
            break;
        } else if (a.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option \"%1\"").arg(a);
        } else {
            out.names.append(a);
        }
        if (!error.isEmpty())
            return error;
    }
    if (out.names.isEmpty())
        return QStringLiteral("%1 needs at least one %2").arg(syntax.command, syntax.nameKind);
    if (!syntax.formats.contains(out.format))
        return QStringLiteral("unknown format \"%1\"").arg(out.format);
    return {};
}

MainSettings SettingsOf(const CliArguments& arguments)
{
    // The file path is built from the --settings value and the program's own folder.
    const IniFile ini(SettingsFilePath(arguments.settingsFile, QCoreApplication::applicationDirPath()));
    return MainSettings::Load(ini);
}

} // namespace kelvaro::cli
