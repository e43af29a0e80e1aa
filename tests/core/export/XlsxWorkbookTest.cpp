/*
 * Writes a small fixture grid to an .xlsx file, converts it to ODS and reads the ODS back as JSON
 * cells. The first test then checks every one of the twenty cells for type, value, note, fill and
 * border. The second checks that a target inside folders that do not exist makes the writer return
 * false with a reason.
 */
#include "XlsxWorkbook.h"

#include "XlsFixtures.h"
#include "XlsReadBack.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kelvaro::test {
namespace {

TEST(XlsxWorkbook, LibreOfficeReadsTheSameValuesNotesFillsAndBorders)
{
    // The temporary folder holds the written workbook and is also passed as the output folder for
    // the converted file, so both are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("albums.xlsx"));
    QString error;
    ASSERT_TRUE(WriteXlsxWorkbook(path, SmallWorkbookGrid(), u',', &error)) << error.toStdString();
    const QJsonArray rows = ReadOds(ConvertWithLibreOffice(path, QStringLiteral("ods"), QStringLiteral("ods"), dir.path()))
                                .value("cells").toArray();
    // Four rows are expected: a header, two data rows and a last row whose five cells all have an
    // empty type.
    ASSERT_EQ(rows.size(), 4);

    const auto text = [](const char* value) { return QJsonObject{{"type", "string"}, {"value", value}}; };
    const auto number = [](double value) { return QJsonObject{{"type", "float"}, {"value", value}}; };
    // The second data row expects "1.5" and "-99999" as text while the first row's 1.5 is a
    // number, so each cell's type must survive the round trip as written.
    const QList<QList<QJsonObject>> expected = {
        {text("ARTIST"), text("SIZE"), text("YEAR"), text("ALBUM"), text("GENRE")},
        {text("Кино"), number(1.5), number(1998), text("Группа крови"), text("Rock")},
        {text("Aria"), text("1.5"), number(31), text("Hero of Asphalt"), text("-99999")},
        {QJsonObject{{"type", ""}}, QJsonObject{{"type", ""}}, QJsonObject{{"type", ""}}, QJsonObject{{"type", ""}},
         QJsonObject{{"type", ""}}},
    };
    for (int row = 0; row < 4; ++row) {
        const QJsonArray cells = rows[row].toArray();
        ASSERT_EQ(cells.size(), 5) << row;
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(row).arg(column).toStdString());
            const QJsonObject cell = cells[column].toObject();
            const QJsonObject& want = expected[row][column];
            EXPECT_EQ(cell.value("type"), want.value("type"));
            // Cells of the empty last row have no expected value, so only their type is compared.
            if (want.contains("value")) {
                EXPECT_EQ(cell.value("value"), want.value("value"));
            }
            // Exactly one cell, row 1 column 3, carries the fixture note; every other cell must
            // read back with none.
            EXPECT_EQ(cell.value("note").toString(), row == 1 && column == 3 ? SmallWorkbookNote : QString());
            // Two cells have their own fill colour; every other cell must read back as #ffffff.
            const QString background = row == 1 && column == 1 ? QStringLiteral("#ffff00")
                : row == 2 && column == 4                      ? QStringLiteral("#fa8072")
                                                               : QStringLiteral("#ffffff");
            EXPECT_EQ(cell.value("background").toString(), background);
            // Every cell, the empty last row included, must come back with a solid border.
            EXPECT_TRUE(cell.value("border").toString().contains("solid"));
        }
    }
}

TEST(XlsxWorkbook, AnUnwritablePathFailsWithAReason)
{
    QTemporaryDir dir;
    QString error;
    // The parent folders are never created, so the write fails and must leave a non-empty reason
    // in error.
    EXPECT_FALSE(WriteXlsxWorkbook(dir.filePath(QStringLiteral("missing/folder/a.xlsx")), SmallWorkbookGrid(), u',', &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace kelvaro::test
