/*
 * Tests the clipboard text made from table cells: a cell is quoted only when it holds a tab, a
 * line break or a double quote, and its inner quotes are then doubled. A block becomes one line
 * per row and one tab-separated field per column.
 */
#include "table/AlbumTableModel.h"
#include "table/ClipboardText.h"

#include <gtest/gtest.h>

using namespace kelvaro;

TEST(ClipboardText, QuotesOnlyCellsThatWouldSplit)
{
    struct Case {
        const char* cell;
        const char* clip;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"a\tb", "\"a\tb\""},
        {"01 - Intro\n02 - Outro", "\"01 - Intro\n02 - Outro\""},
        {"12\" single", "\"12\"\" single\""},
        {"it's", "it's"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardCell(QString::fromUtf8(c.cell)), QString::fromUtf8(c.clip)) << c.cell;
}

TEST(ClipboardText, RowsByLineColumnsByTabInDisplayOrder)
{
    AlbumTableModel model;
    AlbumRowUpdate a;
    a.set(ColumnKey::Artist1, QStringLiteral("Artist"));
    a.set(ColumnKey::Path, QStringLiteral("/music/a"));
    AlbumRowUpdate b;
    b.set(ColumnKey::Artist1, QStringLiteral("Tab\there"));
    model.appendAlbums({a, b});

    // Columns follow the block's own list, PATH first; row 1 has no PATH, so its line starts with
    // a bare tab.
    const CellBlock block{0, 1, {static_cast<int>(ColumnKey::Path), static_cast<int>(ColumnKey::Artist1)}};
    EXPECT_EQ(ClipboardText(model, block), QStringLiteral("/music/a\tArtist\n\t\"Tab\there\"\n"));
    EXPECT_EQ(ClipboardText(model, CellBlock{}), QString());
}
