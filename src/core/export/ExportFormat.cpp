/*
 * Holds the table of export formats (CLI name, extension, save-dialog filter), indexed by
 * ExportFormat value, and sends a grid to the writer of the chosen format. CSV, HTML, TXT and DOC
 * are built as bytes in memory and saved through ReplaceFileWithBytes. XLS and XLSX are written
 * directly into the temporary path that ReplaceFile provides. The XLSX writer is obtained at run
 * time through LoadOfficeWriters.
 */
#include "export/ExportFormat.h"

#include "export/CsvWriter.h"
#include "export/DocWriter.h"
#include "export/OfficeWriters.h"
#include "export/TxtWriter.h"
#include "export/xls/XlsWorkbook.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>

namespace kelvaro {

namespace {

// The order must match the enumerator values, because ExportFormatOf indexes by value: Xls is 0
// and so formats[0]. Reordering either one breaks the lookup.
constexpr std::array<ExportFormatInfo, 6> formats = {{
    {ExportFormat::Xls, "xls", ".xls", QT_TRANSLATE_NOOP("Export", "MS Excel (*.xls)")},
    {ExportFormat::Csv, "csv", ".csv", QT_TRANSLATE_NOOP("Export", "Comma Separated Value (*.csv)")},
    {ExportFormat::Html, "html", ".html", QT_TRANSLATE_NOOP("Export", "WEB-страница (*.html)")},
    {ExportFormat::Txt, "txt", ".txt", QT_TRANSLATE_NOOP("Export", "Текстовый файл (*.txt)")},
    {ExportFormat::Doc, "doc", ".doc", QT_TRANSLATE_NOOP("Export", "MS Word (*.doc)")},
    {ExportFormat::Xlsx, "xlsx", ".xlsx", QT_TRANSLATE_NOOP("Export", "MS Excel 2007 (*.xlsx)")},
}};

} // namespace

std::span<const ExportFormatInfo> ExportFormats()
{
    return formats;
}

const ExportFormatInfo& ExportFormatOf(ExportFormat format)
{
    return formats[static_cast<size_t>(format)];
}

std::optional<ExportFormat> ExportFormatNamed(const QString& name)
{
    for (const ExportFormatInfo& info : formats) {
        // The match is exact and case-sensitive: "csv" gives Csv, "CSV" gives nullopt.
        if (name == QLatin1String(info.name))
            return info.format;
    }
    return std::nullopt;
}

QString WithExportExtension(const QString& path, ExportFormat format)
{
    const QLatin1String extension(ExportFormatOf(format).extension);
    // With Csv, "list" becomes "list.csv", "list.CSV" stays as it is, and "list.txt" becomes
    // "list.txt.csv".
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

QChar SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // Only the first character of the locale's decimal point is used, with '.' when it is empty.
    return point.isEmpty() ? QChar(u'.') : point.front();
}

ExportResult WriteExport(ExportFormat format, const QString& path, const ExportGrid& grid, const ExportWriteOptions& options)
{
    switch (format) {
    case ExportFormat::Csv:
        // The CSV field separator is chosen from the decimal separator by ListSeparatorFor.
        return ReplaceFileWithBytes(path, CsvBytes(grid, ListSeparatorFor(options.decimalSeparator)));
    case ExportFormat::Html:
        return ReplaceFileWithBytes(path, HtmlBytes(grid, options.html));
    case ExportFormat::Txt:
        return ReplaceFileWithBytes(path, TxtBytes(grid));
    case ExportFormat::Doc:
        return ReplaceFileWithBytes(path, DocBytes(grid));
    case ExportFormat::Xls:
        return ReplaceFile(path, [&](const QString& temporaryPath, QString* error) {
            return WriteXlsWorkbook(temporaryPath, grid, options.decimalSeparator, error);
        });
    case ExportFormat::Xlsx:
        return ReplaceFile(path, [&](const QString& temporaryPath, QString* error) {
            // When loading fails, false goes back to ReplaceFile with whatever LoadOfficeWriters
            // left in error. ReplaceFile uses the generic message if that is empty.
            const OfficeWriters* writers = LoadOfficeWriters(error);
            return writers && writers->writeXlsxWorkbook(temporaryPath, grid, options.decimalSeparator, error);
        });
    }
    // Every enumerator has a case above; the return only satisfies compilers.
    Q_UNREACHABLE();
    return {};
}

} // namespace kelvaro
