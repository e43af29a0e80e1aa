/*
 * Writes grids to .xls with WriteXlsWorkbook and checks what xlrd and LibreOffice read from them:
 * cell types and values, notes, fills, borders, alignment, column widths, a large Cyrillic table,
 * and the refusals for oversize tables and unwritable paths. writeWorkbook always writes
 * albums.xls in the given folder, so a second call in the same folder replaces the first file.
 * Values are written with ',' as the decimal separator unless a test passes another.
 */
#include "export/xls/XlsWorkbook.h"

#include "XlsFixtures.h"
#include "XlsReadBack.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kelvaro::test {
namespace {

constexpr int XlrdText = 1;
constexpr int XlrdNumber = 2;
constexpr int XlrdBlank = 6;

// Builds one cell as the xlrd script prints it: its type code followed by its value.
QJsonArray cellOf(int type, const QJsonValue& value)
{
    return QJsonArray{type, value};
}

// A failed write fails the test through EXPECT, but the path is returned either way.
QString writeWorkbook(const QTemporaryDir& dir, const ExportGrid& grid, QChar decimalSeparator = u',')
{
    const QString path = dir.filePath(QStringLiteral("albums.xls"));
    QString error;
    EXPECT_TRUE(WriteXlsWorkbook(path, grid, decimalSeparator, &error)) << error.toStdString();
    return path;
}

TEST(XlsWorkbook, XlrdReadsTypedValuesAndNotesOfOneSheetNamedResult)
{
    QTemporaryDir dir;
    const QJsonObject book = ReadWithXlrd(writeWorkbook(dir, SmallWorkbookGrid()), true);

    EXPECT_EQ(book.value("sheets").toArray(), QJsonArray{"Result"});
    const QJsonArray cells = book.value("cells").toArray();
    // There are four rows because, with formatting info, xlrd keeps the blank last row. In row 2
    // the hex form "$1F" reads as 16 + 15 = 31.
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0].toArray(), (QJsonArray{cellOf(XlrdText, "ARTIST"), cellOf(XlrdText, "SIZE"),
                                              cellOf(XlrdText, "YEAR"), cellOf(XlrdText, "ALBUM"),
                                              cellOf(XlrdText, "GENRE")}));
    EXPECT_EQ(cells[1].toArray(), (QJsonArray{cellOf(XlrdText, "Кино"), cellOf(XlrdNumber, 1.5),
                                              cellOf(XlrdNumber, 1998), cellOf(XlrdText, "Группа крови"),
                                              cellOf(XlrdText, "Rock")}));
    // With ',' as the decimal separator "1.5" is a text; a hex form is an integer; -99999 stays text.
    EXPECT_EQ(cells[2].toArray(), (QJsonArray{cellOf(XlrdText, "Aria"), cellOf(XlrdText, "1.5"),
                                              cellOf(XlrdNumber, 31), cellOf(XlrdText, "Hero of Asphalt"),
                                              cellOf(XlrdText, "-99999")}));
    const QJsonArray blank = cellOf(XlrdBlank, "");
    // The grid's empty row comes back as five blank cells, type 6, not as empty cells.
    EXPECT_EQ(cells[3].toArray(), (QJsonArray{blank, blank, blank, blank, blank}));

    // Only the ALBUM cell of row 1 has a note, and its CR LF line break comes back as LF.
    EXPECT_EQ(book.value("notes").toObject(), (QJsonObject{{"1,3", SmallWorkbookNote}}));

    // With '.' as the decimal separator the two sizes swap their types.
    const QJsonArray pointCells = ReadWithXlrd(writeWorkbook(dir, SmallWorkbookGrid(), u'.'), false).value("cells").toArray();
    ASSERT_EQ(pointCells.size(), 3); // without formatting xlrd leaves out the blank row
    EXPECT_EQ(pointCells[1].toArray()[1].toArray(), cellOf(XlrdText, "1,5"));
    EXPECT_EQ(pointCells[2].toArray()[1].toArray(), cellOf(XlrdNumber, 1.5));
}

TEST(XlsWorkbook, EveryCellIsFilledFramedAndLeftAlignedAndColumnsButTheFirstFitTheirText)
{
    QTemporaryDir dir;
    const QJsonObject book = ReadWithXlrd(writeWorkbook(dir, SmallWorkbookGrid()), true);

    const QJsonArray formats = book.value("formats").toArray();
    ASSERT_EQ(formats.size(), 4);
    // Every cell, the blank row included, must have the same fill pattern, the same border style
    // on all four sides and the same horizontal alignment; only the colour differs.
    for (int row = 0; row < formats.size(); ++row) {
        for (int column = 0; column < 5; ++column) {
            const QJsonObject format = formats[row].toArray()[column].toObject();
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(row).arg(column).toStdString());
            // The grid's (250, 128, 114) comes back as (255, 128, 128), because xlrd reports the
            // colour of the palette entry the cell refers to.
            const QJsonArray colour = row == 1 && column == 1 ? QJsonArray{255, 255, 0}
                : row == 2 && column == 4                     ? QJsonArray{255, 128, 128}
                                                              : QJsonArray{255, 255, 255};
            EXPECT_EQ(format.value("fill").toInt(), 1);
            EXPECT_EQ(format.value("colour").toArray(), colour);
            EXPECT_EQ(format.value("borders").toArray(), (QJsonArray{1, 1, 1, 1}));
            EXPECT_EQ(format.value("align").toInt(), 1);
        }
    }

    const QJsonObject widths = book.value("widths").toObject();
    // Column 0 has no width record. The ALBUM column must be at least as wide as its 15-character
    // longest text, 15 × 256 = 3840, and narrower than twice that. The other columns get at least
    // five characters.
    EXPECT_FALSE(widths.contains("0"));
    EXPECT_GE(widths.value("3").toInt(), QStringLiteral("Hero of Asphalt").size() * 256);
    EXPECT_LT(widths.value("3").toInt(), 2 * QStringLiteral("Hero of Asphalt").size() * 256);
    for (const char* column : {"1", "2", "4"})
        EXPECT_GE(widths.value(column).toInt(), 5 * 256) << column;
}

TEST(XlsWorkbook, LargeCyrillicTableReadsBackWholeInXlrdAndLibreOffice)
{
    QTemporaryDir dir;
    // 5000 album rows make 5002 rows with the header and the blank last row. Row 2500 holds the
    // 9000-character text and row 10 the 5000-character note.
    const ExportGrid grid = LargeCyrillicGrid(5000);
    const QString path = writeWorkbook(dir, grid);

    const QJsonObject book = ReadWithXlrd(path, false);
    const QJsonArray cells = book.value("cells").toArray();
    ASSERT_GE(cells.size(), grid.rowCount() - 1); // without formatting xlrd leaves out blank rows
    // The CSV LibreOffice writes is parsed with ReadCsv, so the filter options must give what that
    // parser reads.
    const QList<QStringList> csv = ReadCsv(ConvertWithLibreOffice(
        path, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), QStringLiteral("csv"), dir.path()));
    ASSERT_GE(csv.size(), grid.rowCount() - 1); // the empty last row may be left out

    int expectedNotes = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QJsonValue expected = LargeCyrillicValue(grid, row, column);
            // Rows past the end of a reader's output count as empty, which is what the blank last
            // row expects.
            const QJsonValue xlrdValue = row < cells.size() ? cells[row].toArray()[column].toArray()[1] : QJsonValue("");
            const QString csvValue = row < csv.size() ? csv[row].value(column) : QString();
            if (expected.isDouble()) {
                ASSERT_EQ(xlrdValue, expected) << row << "," << column;
                ASSERT_EQ(csvValue.toDouble(), expected.toDouble()) << row << "," << column;
            } else {
                // ASSERT ends the test at the first mismatch, rather than reporting one failure
                // per cell of a 5002-row table.
                ASSERT_EQ(xlrdValue.toString(), expected.toString()) << row << "," << column;
                ASSERT_EQ(csvValue, expected.toString()) << row << "," << column;
            }
        }
        // Only the ALBUM column carries notes, and each must come back whole, the 5000-character
        // note on row 10 included.
        if (!grid.rows[size_t(row)][1].comment.isEmpty()) {
            ++expectedNotes;
            ASSERT_EQ(book.value("notes").toObject().value(QStringLiteral("%1,1").arg(row)).toString(),
                      LargeCyrillicNote(row));
        }
    }
    // No note may appear beyond the expected ones.
    EXPECT_EQ(book.value("notes").toObject().size(), expectedNotes);
}

TEST(XlsWorkbook, LibreOfficeReadsNotesFillsAndBorders)
{
    QTemporaryDir dir;
    ExportGrid grid = SmallWorkbookGrid();
    // More shapes than one cluster of shape ids holds.
    for (int row = 0; row < 1100; ++row)
        {
        std::vector<ExportCell> cells(5);
        cells[0].text = QStringLiteral("x");
        cells[3].text = QStringLiteral("y");
        cells[3].comment = QStringLiteral("n%1").arg(row);
        // Each new row goes before the blank last row, which stays last; rows 3 to 1102 get the
        // notes n0 to n1099.
        grid.rows.insert(grid.rows.end() - 1, cells);
    }
    const QJsonArray rows = ReadOds(ConvertWithLibreOffice(writeWorkbook(dir, grid), QStringLiteral("ods"),
                                                           QStringLiteral("ods"), dir.path()))
                                .value("cells").toArray();
    // All 1104 rows must survive, the blank last row too: ReadOds keeps its cells only because
    // they carry a background.
    ASSERT_EQ(rows.size(), grid.rowCount());

    const QJsonObject commented = rows[1].toArray()[3].toObject();
    EXPECT_EQ(commented.value("value").toString(), "Группа крови");
    EXPECT_EQ(commented.value("note").toString(), SmallWorkbookNote);
    EXPECT_EQ(rows[1].toArray()[1].toObject().value("value").toDouble(), 1.5);
    EXPECT_EQ(rows[1].toArray()[1].toObject().value("background").toString(), "#ffff00");
    // The same palette mapping as in xlrd turns the salmon into #ff8080.
    EXPECT_EQ(rows[2].toArray()[4].toObject().value("background").toString(), "#ff8080");
    // A cell without a chosen background still gets an explicit white fill.
    EXPECT_EQ(rows[2].toArray()[0].toObject().value("background").toString(), "#ffffff");
    for (int row = 3; row < grid.rowCount() - 1; ++row)
        ASSERT_EQ(rows[row].toArray()[3].toObject().value("note").toString(), QStringLiteral("n%1").arg(row - 3));
    // The blank last row keeps all five cells and their borders.
    const QJsonArray last = rows[grid.rowCount() - 1].toArray();
    ASSERT_EQ(last.size(), 5);
    EXPECT_TRUE(last[4].toObject().value("border").toString().contains("solid"));
}

TEST(XlsWorkbook, TablesBeyondTheSheetLimitsAndUnwritablePathsFailWithAReason)
{
    QTemporaryDir dir;
    ExportGrid tooLong;
    // The table has 65537 rows, one more than the 65536 the error must name.
    tooLong.rows.assign(65537, std::vector<ExportCell>(1));
    QString error;
    const QString path = dir.filePath(QStringLiteral("long.xls"));
    EXPECT_FALSE(WriteXlsWorkbook(path, tooLong, u',', &error));
    EXPECT_TRUE(error.contains(QStringLiteral("65536"))) << error.toStdString();
    // A refused table leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(path));

    error.clear();
    // The missing folders make the path unwritable, and the error must still give a reason.
    EXPECT_FALSE(WriteXlsWorkbook(dir.filePath(QStringLiteral("missing/folder/a.xls")), SmallWorkbookGrid(), u',', &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace kelvaro::test
