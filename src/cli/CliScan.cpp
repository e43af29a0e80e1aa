#include "CliScan.h"

#include "CliArguments.h"
#include "CliProgress.h"
#include "CliRowOutput.h"
#include "CliUsage.h"

#include "scan/AlbumAnalyzer.h"
#include "scan/ScanDriver.h"
#include "scan/Volumes.h"
#include "io/Paths.h"

#include <QFileInfo>
#include <QSet>

namespace kelvaro::cli {

int RunScanCommand(const QStringList& args)
{
    CliArguments arguments;
    const CommandSyntax syntax{QStringLiteral("scan"), {QStringLiteral("text"), QStringLiteral("json")},
                               QStringLiteral("folder"), true, true, true};
    if (const QString error = ParseArguments(args, syntax, arguments); !error.isEmpty())
        return UsageError(error);

    for (const QString& folder : arguments.names) {
        if (!QFileInfo(folder).isDir()) {
            PrintError(QStringLiteral("Стартовая директория не найдена! (%1)").arg(folder));
            return ExitStartFolderMissing;
        }
    }

    const MainSettings settings = SettingsOf(arguments);
    const ScanOptions& options = settings.scan;

    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    driver.setJobs(arguments.jobs > 0 ? arguments.jobs : settings.scanJobs);
    AlbumRowWriter rows(arguments.format, settings.columnOrder, settings.columns, arguments.outputFile);
    ProgressBar progress(arguments.progress);
    QObject::connect(&driver, &ScanDriver::albumsFound, [&](int count) { progress.start(count); });
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&](const AlbumRowUpdate& row, int viewed, int) {
        rows.add(row);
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

    for (const QString& folder : arguments.names) {
        const QString start = WithoutTrailingSlash(QFileInfo(folder).absoluteFilePath());
        if (driver.RunScan(start, options) == ScanDriver::Outcome::NoAlbums)
            PrintError(QStringLiteral("Поддерживаемые типы файлов не обнаружены! (%1)").arg(folder));
        progress.finish();
    }
    if (rows.rowCount() == 0)
        return ExitNoAudioFiles;
    return rows.finish();
}

} // namespace kelvaro::cli
