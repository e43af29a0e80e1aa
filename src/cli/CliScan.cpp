#include "CliScan.h"

#include "CliOutput.h"
#include "CliProgress.h"
#include "CliRowOutput.h"
#include "CliUsage.h"

#include "io/IniFile.h"
#include "scan/AlbumAnalyzer.h"
#include "scan/ScanDriver.h"
#include "scan/Volumes.h"
#include "settings/MainSettings.h"
#include "settings/SettingsLocation.h"
#include "table/AlbumTableModel.h"
#include "io/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>


namespace kelvaro::cli {

namespace {

struct ScanArguments {
    QString settingsFile;
    QString format = QStringLiteral("text");
    QString outputFile;
    bool progress = false;
    QStringList folders;
};

// Returns an error text, empty when the arguments are fine.
QString parse(const QStringList& args, ScanArguments& out)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](QString& target) -> bool {
            if (i + 1 >= args.size())
                return false;
            target = args[++i];
            return true;
        };
        if (a == QLatin1String("--settings")) {
            if (!value(out.settingsFile))
                return QStringLiteral("--settings needs a file");
        } else if (a == QLatin1String("--format")) {
            if (!value(out.format))
                return QStringLiteral("--format needs a value");
        } else if (a == QLatin1String("--output")) {
            if (!value(out.outputFile))
                return QStringLiteral("--output needs a file");
        } else if (a == QLatin1String("--progress")) {
            out.progress = true;
        } else if (a == QLatin1String("--")) {
            out.folders.append(args.mid(i + 1));
            break;
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option \"%1\"").arg(a);
        } else {
            out.folders.append(a);
        }
    }
    if (out.folders.isEmpty())
        return QStringLiteral("scan needs at least one folder");
    if (out.format != QLatin1String("text") && out.format != QLatin1String("json"))
        return QStringLiteral("unknown format \"%1\"").arg(out.format);
    return {};
}

} // namespace

int RunScanCommand(const QStringList& args)
{
    ScanArguments arguments;
    if (const QString error = parse(args, arguments); !error.isEmpty())
        return UsageError(error);

    for (const QString& folder : arguments.folders) {
        if (!QFileInfo(folder).isDir()) {
            PrintError(QStringLiteral("Стартовая директория не найдена! (%1)").arg(folder));
            return ExitStartFolderMissing;
        }
    }

    const IniFile ini(SettingsFilePath(arguments.settingsFile, QCoreApplication::applicationDirPath()));
    const MainSettings settings = MainSettings::Load(ini);
    const ScanOptions& options = settings.scan;

    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    AlbumTableModel table;
    ProgressBar progress(arguments.progress);
    QObject::connect(&driver, &ScanDriver::albumsFound, [&](int count) { progress.start(count); });
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&](const AlbumRowUpdate& row, int viewed, int) {
        table.appendAlbums({row});
        progress.update(viewed);
    });

    // Each broken mask is told once, however many albums it failed on.
    QSet<QString> reportedMasks;
    QObject::connect(&driver, &ScanDriver::brokenMask, [&](const QString& mask, const QString& message, int offset) {
        if (!reportedMasks.contains(mask)) {
            reportedMasks.insert(mask);
            PrintError(QStringLiteral("шаблон \"%1\" неверен (позиция %2): %3").arg(mask).arg(offset).arg(message));
        }
    });

    for (const QString& folder : arguments.folders) {
        const QString start = WithoutTrailingSlash(QFileInfo(folder).absoluteFilePath());
        if (driver.RunScan(start, options) == ScanDriver::Outcome::NoAlbums)
            PrintError(QStringLiteral("Поддерживаемые типы файлов не обнаружены! (%1)").arg(folder));
        progress.finish();
    }
    if (table.albumCount() == 0)
        return ExitNoAudioFiles;
    table.UpdateErrorsHeader();

    const QByteArray output = arguments.format == QLatin1String("json")
                                  ? AlbumRowsJson(table)
                                  : AlbumRowsText(table, settings.columnOrder, settings.columns);
    return WriteOutput(output, arguments.outputFile);
}

} // namespace kelvaro::cli
