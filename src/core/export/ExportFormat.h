#pragma once

#include "export/ExportFile.h"
#include "export/ExportGrid.h"
#include "export/HtmlWriter.h"

#include <QChar>
#include <QString>

#include <optional>
#include <span>

namespace kelvaro {

// The export formats in the order of the save dialog's filter list: the filter index is the
// value plus one. The 2007 workbook comes last so that the older indexes keep their meaning.
enum class ExportFormat : int { Xls, Csv, Html, Txt, Doc, Xlsx };

struct ExportFormatInfo {
    ExportFormat format;
    const char* name;      // as the CLI names it: "xls", "csv", ...
    const char* extension; // with the dot
    const char* filter;    // the save dialog's filter item
};
std::span<const ExportFormatInfo> ExportFormats();
const ExportFormatInfo& ExportFormatOf(ExportFormat format);
std::optional<ExportFormat> ExportFormatNamed(const QString& name);

// The path with the format's extension appended unless it already ends in it (in any case).
QString WithExportExtension(const QString& path, ExportFormat format);

// What the writers need beyond the grid.
struct ExportWriteOptions {
    HtmlOptions html;
    // The system's decimal separator: numbers in workbooks, and the CSV list separator.
    QChar decimalSeparator = u'.';
};

// The decimal separator of the system locale.
QChar SystemDecimalSeparator();

// Writes the grid in the format to `path` through ReplaceFile.
ExportResult WriteExport(ExportFormat format, const QString& path, const ExportGrid& grid, const ExportWriteOptions& options);

} // namespace kelvaro
