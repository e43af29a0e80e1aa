/*
 * Tests the sorting of the album table. NumericCellValue turns a cell's text into a number where
 * the text is one. Numeric columns sort by that value with non-numbers after them, and text
 * columns sort by text with letter case ignored. Blank cells stay after filled ones in either
 * direction, and the trailing empty row stays at the bottom. Whole rows move with their key, check
 * state included, and a selection model's current index, its selection and persistent indexes
 * follow their rows.
 */
#include "table/AlbumTableModel.h"
#include "table/CellSort.h"

#include <QItemSelectionModel>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Gives row i PATH "/i" and the given value in the column under test; checkBox is true on even
// rows and false on odd rows. The model is returned for chaining.
AlbumTableModel& fill(AlbumTableModel& model, ColumnKey key, const QStringList& values)
{
    QList<AlbumRowUpdate> rows;
    for (int i = 0; i < values.size(); ++i) {
        AlbumRowUpdate u;
        u.set(ColumnKey::Path, QStringLiteral("/%1").arg(i));
        u.set(key, values[i]);
        u.checkBox = i % 2 == 0;
        rows.append(u);
    }
    model.appendAlbums(rows);
    return model;
}

// Texts of one column over the album rows, without the trailing row.
QStringList column(const AlbumTableModel& model, ColumnKey key)
{
    QStringList out;
    for (int r = 0; r < model.albumCount(); ++r)
        out.append(model.cell(r, key).text);
    return out;
}

} // namespace

// Accepted are integers, a comma or a point as the decimal mark, and m:ss or h:mm:ss times in
// seconds (59:00 is 59·60 = 3540; 1:05:00 is 3600 + 300 = 3900). Surrounding spaces are ignored
// and a closed " [...]" note is dropped. Rejected are words, ranges, exponents, inf, empty text,
// four time parts and an unclosed bracket.
TEST(CellSort, NumericCellValues)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"10", 10},          {"2001", 2001},      {"123,45", 123.45}, {"0.5", 0.5},
        {"59:00", 3540},     {"1:05:00", 3900},   {"01:05:00", 3900}, {" 9 ", 9},
        {"MIX", std::nullopt}, {"VBR", std::nullopt}, {"1:xx", std::nullopt}, {"2001-2003", std::nullopt},
        {"inf", std::nullopt}, {"1e3", std::nullopt}, {"", std::nullopt},   {"1:2:3:4", std::nullopt},
        {"12 [Invalid: 2]", 12}, {"12 [Invalid", std::nullopt}, {"MIX [x]", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumericCellValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Sorting ascending, MIX has no value and goes after every number, while "11 [Invalid: 1]" sorts
// as 11.
TEST(TableSort, NumericColumnsCompareByValue)
{
    AlbumTableModel tracks;
    fill(tracks, ColumnKey::Tracks,
         {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("MIX"), QStringLiteral("100"), QStringLiteral("11 [Invalid: 1]")});
    tracks.sort(static_cast<int>(ColumnKey::Tracks), Qt::AscendingOrder);
    EXPECT_EQ(column(tracks, ColumnKey::Tracks), (QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11 [Invalid: 1]"),
                                                              QStringLiteral("100"), QStringLiteral("MIX")}));

    // In seconds, 5:30 is 330, 59:00 is 3540 and 1:05:00 is 3900; plain text order would have put
    // "1:05:00" first.
    AlbumTableModel time;
    fill(time, ColumnKey::Time, {QStringLiteral("1:05:00"), QStringLiteral("59:00"), QStringLiteral("5:30")});
    time.sort(static_cast<int>(ColumnKey::Time), Qt::AscendingOrder);
    EXPECT_EQ(column(time, ColumnKey::Time), (QStringList{QStringLiteral("5:30"), QStringLiteral("59:00"), QStringLiteral("1:05:00")}));
    time.sort(static_cast<int>(ColumnKey::Time), Qt::DescendingOrder);
    EXPECT_EQ(column(time, ColumnKey::Time), (QStringList{QStringLiteral("1:05:00"), QStringLiteral("59:00"), QStringLiteral("5:30")}));

    // A text column compares text: "10" before "9", letter case aside.
    AlbumTableModel text;
    fill(text, ColumnKey::Artist1, {QStringLiteral("b"), QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("10")});
    text.sort(static_cast<int>(ColumnKey::Artist1), Qt::AscendingOrder);
    EXPECT_EQ(column(text, ColumnKey::Artist1),
              (QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("b")}));
}

// Artists are blank, B, blank, A on paths /0 to /3; row 2 is checked so its state can be followed
// through the sort.
TEST(TableSort, BlanksGoLastAndWholeRowsMoveInEitherDirection)
{
    AlbumTableModel model;
    fill(model, ColumnKey::Artist1, {QString(), QStringLiteral("B"), QString(), QStringLiteral("A")});
    model.setChecked(2, true);
    const int artist = static_cast<int>(ColumnKey::Artist1);

    // Blank cells stay after the filled ones in either direction, and the trailing empty row,
    // blank in every column, stays at the bottom rather than landing among them.
    model.sort(artist, Qt::DescendingOrder);
    EXPECT_EQ(column(model, ColumnKey::Artist1), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QString(), QString()}));
    EXPECT_EQ(column(model, ColumnKey::Path), (QStringList{QStringLiteral("/1"), QStringLiteral("/3"), QStringLiteral("/0"), QStringLiteral("/2")}));
    EXPECT_TRUE(model.albumRow(3).checked); // the "#" column sorts along
    EXPECT_EQ(model.rowCount(), 5);
    // Row 4 is the trailing row, and after the sort its PATH cell still shows nothing.
    EXPECT_TRUE(model.data(model.index(4, static_cast<int>(ColumnKey::Path)), Qt::DisplayRole).isNull());

    model.sort(artist, Qt::AscendingOrder);
    EXPECT_EQ(column(model, ColumnKey::Artist1), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QString(), QString()}));
    // Rows with an empty PATH are data like any other and survive the sort.
    model.setCellText(0, ColumnKey::Path, QString());
    // The cleared PATH counts as a blank, so ascending by PATH sends that row, artist A, to the
    // last album row, 3.
    model.sort(static_cast<int>(ColumnKey::Path), Qt::AscendingOrder);
    EXPECT_EQ(model.albumCount(), 4);
    EXPECT_EQ(model.cell(3, ColumnKey::Artist1).text, QStringLiteral("A"));
}

// Years 2003, 1999 and 2010; row 0 (2003) is current in column 5 and selected. Sorting ascending
// moves it to row 1, and the current column and the selection go with it. The persistent index on
// the trailing row stays at 3.
TEST(TableSort, CurrentRowAndSelectionFollowTheirRows)
{
    AlbumTableModel model;
    fill(model, ColumnKey::Year1, {QStringLiteral("2003"), QStringLiteral("1999"), QStringLiteral("2010")});
    QItemSelectionModel selection(&model);
    selection.setCurrentIndex(model.index(0, 5), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QPersistentModelIndex trailing = model.index(3, 0);

    model.sort(static_cast<int>(ColumnKey::Year1), Qt::AscendingOrder);
    EXPECT_EQ(selection.currentIndex().row(), 1);
    EXPECT_EQ(selection.currentIndex().column(), 5);
    EXPECT_TRUE(selection.isRowSelected(1));
    EXPECT_FALSE(selection.isRowSelected(0));
    EXPECT_EQ(trailing.row(), 3);
}
