/*
 * Builds a one-sheet Excel 97 (BIFF8) workbook from an export grid and hands its bytes to the
 * office module's compound-file writer. SheetWriter writes the sheet substream first, into its own
 * stream, because writing the cells fills the shared strings, cell formats and notes that the
 * globals need. writeGlobals then starts the workbook stream, the BOUNDSHEET position is patched,
 * and the sheet bytes follow. The globals must begin at byte zero, since EXTSST stores stream
 * positions.
 */
#include "export/xls/XlsWorkbook.h"

#include "export/ExcelCells.h"
#include "export/OfficeWriters.h"
#include "export/xls/BiffStream.h"
#include "export/xls/XlsCellFormats.h"
#include "export/xls/XlsNotes.h"
#include "export/xls/XlsSharedStrings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelvaro {

namespace {

constexpr quint16 BofRecord = 0x0809;
constexpr quint16 EofRecord = 0x000A;
constexpr quint16 CodePageRecord = 0x0042;
constexpr quint16 Window1Record = 0x003D;
constexpr quint16 BoundSheetRecord = 0x0085;
constexpr quint16 DefColWidthRecord = 0x0055;
constexpr quint16 ColInfoRecord = 0x007D;
constexpr quint16 DimensionsRecord = 0x0200;
constexpr quint16 RowRecord = 0x0208;
constexpr quint16 BlankRecord = 0x0201;
constexpr quint16 NumberRecord = 0x0203;
constexpr quint16 LabelSstRecord = 0x00FD;
constexpr quint16 Window2Record = 0x023E;

constexpr int MaxRows = 65536;
constexpr int MaxColumns = 256;
// Excel writes rows and their cells in blocks of 32 rows.
constexpr int RowBlock = 32;
// XF 15 is the default cell XF, since XlsCellFormats writes 15 style XFs before it.
constexpr quint16 DefaultCellFormat = 15;
constexpr double DefaultColumnWidth = 8.0;

const QString SheetName = QStringLiteral("Result");

void writeBof(BiffStream& stream, quint16 substreamType)
{
    // BIFF8; build and year of Excel 97, whose files every reader knows; file history flags;
    // the lowest BIFF version that can read the file.
    BiffData bof;
    bof.u16(0x0600).u16(substreamType).u16(0x0DBB).u16(0x07CC).u32(0x00000041).u32(0x00000006);
    stream.record(BofRecord, bof);
}

void writeEof(BiffStream& stream)
{
    stream.record(EofRecord, BiffData());
}

// The sheet substream up to its end, collecting strings and formats on the way.
class SheetWriter
{
public:
    SheetWriter(const ExportGrid& grid, QChar decimalSeparator)
        : m_grid(grid), m_decimalSeparator(decimalSeparator)
    {
    }

    // False when the grid has more notes than a sheet can carry.
    bool write(BiffStream& sheet)
    {
        // Substream type 0x0010 is a worksheet; 0x0005 below marks the workbook globals.
        writeBof(sheet, 0x0010);
        writeColumns(sheet);
        writeDimensions(sheet);
        // Each block gets its ROW records, then its cells: 70 rows give blocks 0-31, 32-63 and
        // 64-69.
        for (int first = 0; first < m_grid.rowCount(); first += RowBlock)
            writeRowBlock(sheet, first, std::min(first + RowBlock, m_grid.rowCount()));
        // Notes are only known once every cell is written, so the limit is checked here; on false
        // the caller drops the partial stream.
        if (noteCount() > XlsMaxNotes)
            return false;
        WriteXlsNotes(sheet, m_notes);

        BiffData window;
        window.u16(0x06B6) // grid lines, headers, zeros, outline symbols, selected, active
            .u16(0).u16(0)
            .u16(64).u16(0) // header colour: automatic
            .u16(0).u16(0)  // zoom: default
            .u32(0);
        sheet.record(Window2Record, window);
        writeEof(sheet);
        return true;
    }

    const XlsSharedStrings& strings() const { return m_strings; }
    const XlsCellFormats& formats() const { return m_formats; }
    qsizetype noteCount() const { return qsizetype(m_notes.size()); }

private:
    void writeColumns(BiffStream& sheet)
    {
        BiffData defaultWidth;
        defaultWidth.u16(quint32(DefaultColumnWidth));
        sheet.record(DefColWidthRecord, defaultWidth);

        // Column 0 gets no COLINFO and keeps the default width; later widths are stored in 1/256
        // of a character, so 12.5 becomes 3200.
        const std::vector<double> widths = ExcelColumnWidths(m_grid);
        for (size_t column = 1; column < widths.size(); ++column) {
            BiffData info;
            info.u16(quint32(column)).u16(quint32(column))
                .u16(quint32(std::lround(widths[column] * 256)))
                .u16(DefaultCellFormat)
                .u16(0x0002) // the width was set, not left at the default
                .u16(0);
            sheet.record(ColInfoRecord, info);
        }
    }

    void writeDimensions(BiffStream& sheet)
    {
        BiffData dimensions;
        // Rows and columns are given as first index 0 and one past the last, so an empty grid
        // writes zeros.
        dimensions.u32(0).u32(quint32(m_grid.rowCount())).u16(0).u16(quint32(m_grid.columnCount())).u16(0);
        sheet.record(DimensionsRecord, dimensions);
    }

    void writeRowBlock(BiffStream& sheet, int first, int end)
    {
        for (int row = first; row < end; ++row) {
            BiffData record;
            record.u16(quint32(row)).u16(0).u16(quint32(m_grid.columnCount()))
                .u16(0x00FF)             // default height
                .u16(0).u16(0)
                .u16(0x0100).u16(DefaultCellFormat);
            sheet.record(RowRecord, record);
        }
        for (int row = first; row < end; ++row) {
            const std::vector<ExportCell>& cells = m_grid.rows[size_t(row)];
            for (size_t column = 0; column < cells.size(); ++column)
                writeCell(sheet, quint16(row), quint16(column), cells[column]);
        }
    }

    void writeCell(BiffStream& sheet, quint16 row, quint16 column, const ExportCell& cell)
    {
        // Notes are collected in row-major order, which fixes their object ids 1, 2, ... in the
        // same order as their NOTE records.
        const QString note = ExcelNoteText(cell.comment);
        if (!note.isEmpty())
            m_notes.push_back({row, column, note});

        BiffData record;
        record.u16(row).u16(column).u16(m_formats.formatFor(cell.background));
        // ExcelValueOf decides whether the text is stored as blank, number or shared string,
        // reading numbers with the given decimal separator.
        const ExcelCellValue value = ExcelValueOf(cell.text, m_decimalSeparator);
        switch (value.kind) {
        case ExcelCellValue::Kind::Blank:
            sheet.record(BlankRecord, record);
            break;
        case ExcelCellValue::Kind::Number:
            sheet.record(NumberRecord, record.f64(value.number));
            break;
        case ExcelCellValue::Kind::Text:
            // LABELSST holds only the index into the shared string table, and add() also counts
            // this reference.
            sheet.record(LabelSstRecord, record.u32(m_strings.add(value.text)));
            break;
        }
    }

    const ExportGrid& m_grid;
    const QChar m_decimalSeparator;
    XlsSharedStrings m_strings;
    XlsCellFormats m_formats;
    std::vector<XlsNote> m_notes;
};

// The workbook globals; returns the offset of the sheet position in BOUNDSHEET, to be filled in
// once the size of the globals is known.
qsizetype writeGlobals(BiffStream& globals, const SheetWriter& sheet)
{
    writeBof(globals, 0x0005);
    BiffData codePage;
    codePage.u16(1200); // UTF-16
    globals.record(CodePageRecord, codePage);

    BiffData window;
    window.u16(0).u16(0).u16(0x3A5C).u16(0x2310)
        .u16(0x0038) // horizontal and vertical scroll bars, sheet tabs
        .u16(0).u16(0).u16(1).u16(0x0258);
    globals.record(Window1Record, window);

    // Format indexes were handed out while the cells were written, so the FONT and XF records come
    // from the finished SheetWriter.
    sheet.formats().write(globals);

    BiffData boundSheet;
    // The position field stays 0 until patched; the name is stored as 8-bit characters with flag
    // 0.
    boundSheet.u32(0).u8(0).u8(0).u8(quint32(SheetName.size())).u8(0).chars(SheetName, false);
    // The position is the first payload field, just past the 4-byte record header: with 300 bytes
    // of globals before it, it sits at 304.
    const qsizetype sheetPosition = globals.size() + 4;
    globals.record(BoundSheetRecord, boundSheet);

    // The drawing group goes out only when there are notes, matching WriteXlsNotes, which writes
    // nothing for none.
    if (sheet.noteCount() > 0)
        WriteXlsDrawingGroup(globals, sheet.noteCount());
    sheet.strings().write(globals);
    writeEof(globals);
    return sheetPosition;
}

} // namespace

bool WriteXlsWorkbook(const QString& path, const ExportGrid& grid, QChar decimalSeparator, QString* error)
{
    if (grid.rowCount() > MaxRows || grid.columnCount() > MaxColumns) {
        if (error)
            *error = QStringLiteral("the table has %1 rows and %2 columns; an Excel 97 sheet holds at most %3 rows and %4 columns")
                         .arg(grid.rowCount()).arg(grid.columnCount()).arg(MaxRows).arg(MaxColumns);
        return false;
    }

    SheetWriter sheetWriter(grid, decimalSeparator);
    BiffStream sheet;
    if (!sheetWriter.write(sheet)) {
        if (error)
            *error = QStringLiteral("the table has %1 comments; an Excel 97 sheet holds at most %2 notes")
                         .arg(sheetWriter.noteCount()).arg(XlsMaxNotes);
        return false;
    }

    BiffStream workbook;
    const qsizetype sheetPosition = writeGlobals(workbook, sheetWriter);
    // The sheet's BOF starts right after the globals, so the globals' size is its position.
    workbook.patchU32(sheetPosition, quint32(workbook.size()));
    workbook.append(sheet);
    // The module is loaded only once the bytes are complete; when it cannot be loaded, false is
    // returned.
    const OfficeWriters* writers = LoadOfficeWriters(error);
    return writers && writers->writeXlsCompoundFile(path, workbook.bytes(), error);
}

} // namespace kelvaro
