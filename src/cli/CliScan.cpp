/*
 * Runs the scan command. It parses the options, checks that every named folder exists, then runs
 * one ScanDriver over each folder in turn. Each analysed row goes either straight to an
 * AlbumRowWriter for text or json output, or, for an export format, into an AlbumTableModel that
 * is written whole at the end. The signal handlers capture locals by reference, so the writer,
 * table, progress bar and mask set must outlive the scan loop.
 */
#include "CliScan.h"

#include "CliArguments.h"
#include "CliExport.h"
#include "CliProgress.h"
#include "CliRowOutput.h"
#include "CliUsage.h"

#include "scan/AlbumAnalyzer.h"
#include "scan/ScanDriver.h"
#include "scan/Volumes.h"
#include "table/AlbumTableModel.h"
#include "io/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace kelvaro::cli {

int RunScanCommand(const QStringList& args)
{
    CliArguments arguments;
    // The accepted formats are text, json and the name of every export format, so ParseArguments
    // rejects any other value.
    QStringList formats{QStringLiteral("text"), QStringLiteral("json")};
    for (const ExportFormatInfo& info : ExportFormats())
        formats.append(QString::fromLatin1(info.name));
    const CommandSyntax syntax{.command = QStringLiteral("scan"),
                               .formats = formats,
                               .nameKind = QStringLiteral("folder"),
                               .output = true,
                               .progress = true,
                               .jobs = true};
    if (const QString error = ParseArguments(args, syntax, arguments); !error.isEmpty())
        return UsageError(error);
    const std::optional<ExportFormat> exportFormat = ExportFormatNamed(arguments.format);
    // An export can only go to a file, and this is checked before any folder is tested or scanned.
    if (exportFormat && arguments.outputFile.isEmpty())
        return UsageError(QStringLiteral("--format %1 needs --output").arg(arguments.format));

    // Every folder is tested before the first scan, so one missing folder ends the command with no
    // rows printed.
    for (const QString& folder : arguments.names) {
        if (!QFileInfo(folder).isDir()) {
            PrintError(QCoreApplication::translate("kelvaro-cli", "Стартовая директория не найдена! (%1)").arg(folder));
            return ExitStartFolderMissing;
        }
    }

    const MainSettings settings = SettingsOf(arguments);
    const ScanOptions& options = settings.scan;

    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    // A --jobs value above zero overrides the settings; zero or less falls back to
    // settings.scanJobs.
    driver.setJobs(arguments.jobs > 0 ? arguments.jobs : settings.scanJobs);
    // The printed formats stream their rows; an export needs the whole table before it can fill
    // the export table, so its rows are kept.
    AlbumRowWriter rows(arguments.format, settings.columnOrder, settings.columns,
                        exportFormat ? QString() : arguments.outputFile);
    // Stays empty unless an export format was chosen; the writer then gets no output file and its
    // finish is never called.
    AlbumTableModel table;
    ProgressBar progress(arguments.progress);
    QObject::connect(&driver, &ScanDriver::albumsFound, [&](int count) { progress.start(count); });
    // The third signal argument is ignored; only the viewed count moves the progress bar.
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&](const AlbumRowUpdate& row, int viewed, int) {
        if (exportFormat)
            table.appendAlbums({row});
        else
            rows.add(row);
        progress.update(viewed);
    });

    // Each broken mask is told once, however many albums it failed on.
    QSet<QString> reportedMasks;
    QObject::connect(&driver, &ScanDriver::brokenMask, [&](const QString& mask, const QString& message, int offset) {
        if (!reportedMasks.contains(mask)) {
            reportedMasks.insert(mask);
            PrintError(QCoreApplication::translate("kelvaro-cli", "шаблон \"%1\" неверен (позиция %2): %3").arg(mask).arg(offset).arg(message));
        }
    });

    // Folders are scanned in the order given, and all their rows go to the same writer or table,
    // so one document or table covers them all.
    for (const QString& folder : arguments.names) {
        const QString start = WithoutTrailingSlash(QFileInfo(folder).absoluteFilePath());
        // A folder with no albums is reported but does not stop the loop.
        if (driver.RunScan(start, options) == ScanDriver::Outcome::NoAlbums)
            PrintError(QCoreApplication::translate("kelvaro-cli", "Поддерживаемые типы файлов не обнаружены! (%1)").arg(folder));
        progress.finish();
    }
    // The command fails with ExitNoAudioFiles only when no folder gave a single row, counted in
    // whichever sink was used.
    if (rows.rowCount() == 0 && table.albumCount() == 0)
        return ExitNoAudioFiles;
    if (!exportFormat)
        return rows.finish();
    // The errors header is updated once, after every row is in, before the export is written.
    table.UpdateErrorsHeader();
    return WriteExportFile(table, *exportFormat, arguments);
}

} // namespace kelvaro::cli
