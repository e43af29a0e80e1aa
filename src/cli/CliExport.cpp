/*
 * Saves an album table through the export path: the export settings taken from the arguments
 * choose how the export table is filled, which columns the grid keeps and in what order, and the
 * HTML options, while the decimal separator comes from the system. The write's outcome becomes the
 * exit status, with InUse and Failed both giving ExitUsage and a printed message.
 */
#include "CliExport.h"

#include "CliArguments.h"
#include "CliUsage.h"

#include "export/ExportTableModel.h"

namespace kelvaro::cli {

int WriteExportFile(const AlbumTableModel& albums, ExportFormat format, const CliArguments& arguments)
{
    const ExportSettings settings = ExportSettingsOf(arguments);
    ExportTableModel table;
    FillExportTable(albums, settings.mainData, settings.genreData, table);
    const ExportGrid grid = table.Grid(settings.columnOrder, settings.columns);
    const ExportResult result = WriteExport(format, arguments.outputFile, grid, {settings.html, SystemDecimalSeparator()});
    // Failed breaks out of the switch to print the writer's own error text.
    switch (result.outcome) {
    case ExportOutcome::Saved:
        return ExitOk;
    case ExportOutcome::InUse:
        PrintError(FileInUseText() + QStringLiteral(" (") + arguments.outputFile + u')');
        return ExitUsage;
    case ExportOutcome::Failed:
        break;
    }
    PrintError(result.error);
    return ExitUsage;
}

} // namespace kelvaro::cli
