#pragma once

#include "export/ExportFormat.h"

namespace kelvaro {
class AlbumTableModel;
}

namespace kelvaro::cli {

struct CliArguments;

// Writes the albums to the output file in an export format, through the export table filled
// with the export options of the settings file, as the export window would save them.
// Returns the exit status.
int WriteExportFile(const AlbumTableModel& albums, ExportFormat format, const CliArguments& arguments);

} // namespace kelvaro::cli
