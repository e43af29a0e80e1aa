/*
 * Builds the grids the workbook tests export and the values they expect back. SmallWorkbookGrid
 * and LargeCyrillicGrid both end with an empty row of five cells. LargeCyrillicValue and
 * LargeCyrillicNote say what a reader should report for a LargeCyrillicGrid: notes come back with
 * LF where the grid stores CR LF.
 */
#include "XlsFixtures.h"

namespace kelvaro::test {

using namespace Qt::StringLiterals;

namespace {

// Repeats the 21-character pattern until the text has at least `length` characters, then cuts it:
// for 5000, 239 repeats give 5019 characters, trimmed to 5000.
QString longCyrillicText(int length)
{
    const QString pattern = QStringLiteral("Длинный текст ячейки ");
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

ExportCell cell(const QString& text, const QString& comment = {}, std::optional<ExportRgb> background = {})
{
    return ExportCell{text, comment, background};
}

} // namespace

ExportGrid SmallWorkbookGrid()
{
    ExportGrid grid;
    grid.rows = {
        {cell(u"ARTIST"_s), cell(u"SIZE"_s), cell(u"YEAR"_s), cell(u"ALBUM"_s), cell(u"GENRE"_s)},
        {cell(u"Кино"_s), cell(u"1,5"_s, {}, ExportRgb{255, 255, 0}), cell(u"1998"_s),
         cell(u"Группа крови"_s, u"1. Группа крови\r\n2. Закрытая дверь"_s), cell(u"Rock"_s)},
        {cell(u"Aria"_s), cell(u"1.5"_s), cell(u"$1F"_s), cell(u"Hero of Asphalt"_s),
         cell(u"-99999"_s, {}, ExportRgb{250, 128, 114})},
        std::vector<ExportCell>(5),
    };
    return grid;
}

QString LargeCyrillicNote(int row)
{
    // Row 10 is one of the noted rows (10 % 4 == 2), so the long note does reach the workbook.
    return row == 10 ? longCyrillicText(5000) : QStringLiteral("Трек 1\nТрек %1").arg(row);
}

ExportGrid LargeCyrillicGrid(int rows)
{
    ExportGrid grid;
    grid.rows.push_back({cell(u"#"_s), cell(u"ALBUM"_s), cell(u"SIZE"_s), cell(u"GENRE"_s), cell(u"PATH"_s)});
    for (int row = 1; row <= rows; ++row) {
        ExportCell album = cell(row == 2500 ? longCyrillicText(9000) : u"Альбом №%1 — Исполнитель"_s.arg(row));
        // Notes sit on rows 2, 6, 10 and so on, and their line breaks are stored as CR LF.
        if (row % 4 == 2)
            album.comment = LargeCyrillicNote(row).replace(u"\n"_s, u"\r\n"_s);
        grid.rows.push_back({cell(QString::number(row)), album, cell(u"%1,5"_s.arg(row)), cell(u"Рок"_s),
                             cell(u"/music/album %1"_s.arg(row))});
    }
    grid.rows.push_back(std::vector<ExportCell>(5));
    return grid;
}

QJsonValue LargeCyrillicValue(const ExportGrid& grid, int row, int column)
{
    const QString& text = grid.rows[size_t(row)][size_t(column)].text;
    // The header, the blank last row, the album column and columns 3 and 4 stay text. Column 0
    // reads as the row number, and SIZE, e.g. "7,5", reads as 7.5 with ',' decimals.
    if (row == 0 || row == grid.rowCount() - 1 || column == 1 || column >= 3)
        return text;
    return column == 0 ? double(row) : row + 0.5;
}

} // namespace kelvaro::test
