/*
 * Writes an export grid to an .xlsx file through libxlsxwriter. The grid is first checked against
 * the sheet's row and column limits. Then each cell is written row by row with a shared format
 * picked by its background colour, its value typed by ExcelValueOf, and a note when it has one.
 * Column widths are set last, and workbook_close writes the file. Until that close, a unique_ptr
 * owns the workbook, so every early return frees it.
 */
#include "XlsxWorkbook.h"

#include "export/ExcelCells.h"

#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

#include <memory>

namespace kelvaro {

namespace {

struct WorkbookDeleter {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

// One cell format per background colour, all left aligned with thin borders.
class XlsxFormats
{
public:
    explicit XlsxFormats(lxw_workbook* workbook) : m_workbook(workbook) {}

    lxw_format* formatFor(const std::optional<ExportRgb>& background)
    {
        // A cell with no background shares the format of a default-constructed ExportRgb.
        const ExportRgb colour = background.value_or(ExportRgb{});
        // Packs the channels as 0xRRGGBB. For example, red 255, green 128 and blue 0 give
        // 0xFF8000.
        const lxw_color_t rgb = lxw_color_t(colour.red << 16 | colour.green << 8 | colour.blue);
        // The reference into the hash inserts a null entry on first use, which the check below
        // fills. Each distinct colour therefore adds exactly one format to the workbook.
        lxw_format*& format = m_formats[rgb];
        if (!format) {
            format = workbook_add_format(m_workbook);
            format_set_align(format, LXW_ALIGN_LEFT);
            format_set_border(format, LXW_BORDER_THIN);
            format_set_pattern(format, LXW_PATTERN_SOLID);
            // 0 means "no colour" to the library; black has a value of its own.
            format_set_bg_color(format, rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb);
        }
        return format;
    }

private:
    // Not owned: the workbook must outlive this object.
    lxw_workbook* m_workbook;
    QHash<lxw_color_t, lxw_format*> m_formats;
};

QString describe(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

bool WriteXlsxWorkbook(const QString& path, const ExportGrid& grid, QChar decimalSeparator, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // Checked up front, so no cell write fails part-way on an out-of-range index.
    if (grid.rowCount() > LXW_ROW_MAX || grid.columnCount() > LXW_COL_MAX)
        return fail(QStringLiteral("the table has %1 rows and %2 columns; an Excel sheet holds at most %3 rows and %4 columns")
                        .arg(grid.rowCount()).arg(grid.columnCount()).arg(LXW_ROW_MAX).arg(LXW_COL_MAX));

    // workbook_close writes the file and frees the workbook; a failure before it frees it here.
    std::unique_ptr<lxw_workbook, WorkbookDeleter> workbook(workbook_new(QFile::encodeName(path).constData()));
    if (!workbook)
        return fail(QStringLiteral("cannot create a workbook for %1").arg(path));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), "Result");
    if (!sheet)
        return fail(QStringLiteral("cannot create the sheet of %1").arg(path));
    XlsxFormats formats(workbook.get());

    for (int row = 0; row < grid.rowCount(); ++row) {
        const std::vector<ExportCell>& cells = grid.rows[size_t(row)];
        // Rows may differ in length, and each row is written only as far as it has cells.
        for (size_t column = 0; column < cells.size(); ++column) {
            const ExportCell& cell = cells[column];
            lxw_format* format = formats.formatFor(cell.background);
            const ExcelCellValue value = ExcelValueOf(cell.text, decimalSeparator);
            lxw_error written = LXW_NO_ERROR;
            switch (value.kind) {
            case ExcelCellValue::Kind::Blank:
                written = worksheet_write_blank(sheet, lxw_row_t(row), lxw_col_t(column), format);
                break;
            case ExcelCellValue::Kind::Number:
                written = worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column), value.number, format);
                break;
            case ExcelCellValue::Kind::Text:
                written = worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column),
                                                 value.text.toUtf8().constData(), format);
                break;
            }
            const QString note = ExcelNoteText(cell.comment);
            // The note is written only after the value succeeded, and an empty note text adds
            // none.
            if (written == LXW_NO_ERROR && !note.isEmpty())
                written = worksheet_write_comment(sheet, lxw_row_t(row), lxw_col_t(column), note.toUtf8().constData());
            // The first failing cell stops the export, and the unique_ptr then frees the
            // unfinished workbook.
            if (written != LXW_NO_ERROR)
                return fail(QStringLiteral("cannot write row %1, column %2: %3").arg(row).arg(column).arg(describe(written)));
        }
    }

    const std::vector<double> widths = ExcelColumnWidths(grid);
    for (size_t column = 1; column < widths.size(); ++column)
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), widths[column], nullptr);

    // The pointer is released before the call so the unique_ptr does not free the workbook a
    // second time.
    const lxw_error closed = workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR)
        return fail(QStringLiteral("cannot write %1: %2").arg(path, describe(closed)));
    return true;
}

} // namespace kelvaro
