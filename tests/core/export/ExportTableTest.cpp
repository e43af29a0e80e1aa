/*
 * Checks how FillExportTable copies albums from an AlbumTableModel into an ExportTableModel. It
 * picks artist, album, year and comment by MainDataSource and genre by GenreSource. The tests then
 * cover how the export table edits, case-converts and turns its shown columns into an ExportGrid.
 * Albums go in through addAlbum as AlbumRowUpdate records, and everySource gives each source
 * column its own text, so a picked value names the column it came from. A filled table has one row
 * more than there are albums, an empty trailing row, which is also carried into the grid.
 */
#include "export/ExportTableModel.h"
#include "table/AlbumTableModel.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// cells lists the column texts to set; checked and hint go into the update's checkBox and
// errorsHint.
struct Album {
    QList<std::pair<ColumnKey, QString>> cells;
    bool checked = false;
    QString hint;
};

// Each call appends one album, so rows keep the order of the calls.
void addAlbum(AlbumTableModel& model, const Album& album)
{
    AlbumRowUpdate update;
    for (const auto& [key, text] : album.cells)
        update.set(key, text);
    update.checkBox = album.checked;
    update.errorsHint = album.hint;
    model.appendAlbums({update});
}

// One album whose every source column holds a text naming it ("ARTIST [PATH]" holds "artist path").
Album everySource()
{
    return {{{ColumnKey::ArtistPath, "artist path"}, {ColumnKey::AlbumPath, "album path"}, {ColumnKey::YearPath, "year path"},
             {ColumnKey::Artist2, "artist 2"}, {ColumnKey::Album2, "album 2"}, {ColumnKey::Year2, "year 2"},
             {ColumnKey::Artist1, "artist 1"}, {ColumnKey::Album1, "album 1"}, {ColumnKey::Year1, "year 1"},
             {ColumnKey::Comment2, "comment 2"}, {ColumnKey::Comment1, "comment 1"},
             {ColumnKey::Genre2, "genre 2"}, {ColumnKey::Genre1, "genre 1"},
             {ColumnKey::DiscId, "id"}, {ColumnKey::Date, "date"}, {ColumnKey::Media, "media"}, {ColumnKey::Bitrate, "br"},
             {ColumnKey::BitrType, "VBR"}, {ColumnKey::BitrValue, "192"}, {ColumnKey::Codec, "MP3"}, {ColumnKey::Mode, "JS"},
             {ColumnKey::Size, "12,5"}, {ColumnKey::Time, "1:00"}, {ColumnKey::Tracks, "9"}, {ColumnKey::Uid, "uid"},
             {ColumnKey::Url, "url"}, {ColumnKey::Note, "note"}, {ColumnKey::Path, "/m/a"}, {ColumnKey::Blank, "blank"}}};
}

// Collects the texts of one row in the order the columns are listed.
QStringList rowTexts(const ExportTableModel& table, int row, std::initializer_list<ExportColumn> columns)
{
    QStringList texts;
    for (ExportColumn c : columns)
        texts << table.cell(row, c).text;
    return texts;
}

} // namespace

TEST(FillExportTable, MainAndGenreSourcesPickTheirColumns)
{
    AlbumTableModel albums;
    addAlbum(albums, everySource());
    struct Case {
        MainDataSource main;
        GenreSource genre;
        QStringList expected; // ARTIST, ALBUM, YEAR, COMMENT, GENRE
    } cases[] = {
        {MainDataSource::Path, GenreSource::Tag2, {"artist path", "album path", "year path", "comment 2", "genre 2"}},
        {MainDataSource::Tag2, GenreSource::Tag1, {"artist 2", "album 2", "year 2", "comment 2", "genre 1"}},
        {MainDataSource::Tag1, GenreSource::Combine, {"artist 1", "album 1", "year 1", "comment 1", "genre 2"}},
        {MainDataSource::Combine, GenreSource::Combine, {"artist path", "album path", "year path", "comment 2", "genre 2"}},
    };
    for (const Case& c : cases) {
        ExportTableModel table;
        FillExportTable(albums, c.main, c.genre, table);
        // The one album plus the trailing empty row.
        ASSERT_EQ(table.rowCount(), 2);
        EXPECT_EQ(rowTexts(table, 0, {ExportColumn::Artist, ExportColumn::Album, ExportColumn::Year, ExportColumn::Comment,
                                      ExportColumn::Genre}),
                  c.expected)
            << static_cast<int>(c.main);
    }

    ExportTableModel table;
    FillExportTable(albums, MainDataSource::Path, GenreSource::Tag2, table);
    // These columns are copied directly from their single source, whatever the chosen sources.
    EXPECT_EQ(rowTexts(table, 0, {ExportColumn::DiscId, ExportColumn::Date, ExportColumn::Media, ExportColumn::Bitrate,
                                  ExportColumn::BitrType, ExportColumn::BitrValue, ExportColumn::Codec, ExportColumn::Mode,
                                  ExportColumn::Size, ExportColumn::Time, ExportColumn::Tracks, ExportColumn::Uid,
                                  ExportColumn::Url, ExportColumn::Note, ExportColumn::Path, ExportColumn::Blank}),
              (QStringList{"id", "date", "media", "br", "VBR", "192", "MP3", "JS", "12,5", "1:00", "9", "uid", "url", "note", "/m/a", "blank"}));
}

TEST(FillExportTable, CombineFallsBackPastEmptyAndMarkerValues)
{
    AlbumTableModel albums;
    // No path artist, v2 "Various Artists": the v1/CUE artist.
    addAlbum(albums, {{{ColumnKey::Artist2, "Various Artists"}, {ColumnKey::Artist1, "Real"},
                       {ColumnKey::Album2, "Various Album"}, {ColumnKey::Album1, "Alb1"},
                       {ColumnKey::Year2, "MIX"}, {ColumnKey::Year1, "1999"},
                       {ColumnKey::Comment2, "MIX"}, {ColumnKey::Comment1, "c1"},
                       {ColumnKey::Genre2, "MIX"}, {ColumnKey::Genre1, "Rock"}}});
    // The same with v1/CUE empty too: empty.
    addAlbum(albums, {{{ColumnKey::Artist2, "Various Artists"}, {ColumnKey::Genre2, "MIX"}}});
    // The marker is passed over whichever source gave it; v2 stands in for an empty path value.
    addAlbum(albums, {{{ColumnKey::ArtistPath, "Various Artists"}, {ColumnKey::Artist1, "v1"},
                       {ColumnKey::Album2, "Alb2"}, {ColumnKey::Album1, "Alb1"}, {ColumnKey::Comment2, "c2"},
                       {ColumnKey::Genre2, "Jazz"}, {ColumnKey::Genre1, "Rock"}}});
    ExportTableModel table;
    FillExportTable(albums, MainDataSource::Combine, GenreSource::Combine, table);
    const std::initializer_list<ExportColumn> columns{ExportColumn::Artist, ExportColumn::Album, ExportColumn::Year,
                                                      ExportColumn::Comment, ExportColumn::Genre};
    // The v2 texts given here, Various Artists, Various Album and MIX, are passed over for the v1
    // values.
    EXPECT_EQ(rowTexts(table, 0, columns), (QStringList{"Real", "Alb1", "1999", "c1", "Rock"}));
    // With the markers passed over and no v1 values, all five stay empty.
    EXPECT_EQ(rowTexts(table, 1, columns), (QStringList{"", "", "", "", ""}));
    // Artist takes v1 past the path marker. Album takes v2 because the path is empty, even though
    // v1 is set. Year has no source at all. Comment and genre come from v2.
    EXPECT_EQ(rowTexts(table, 2, columns), (QStringList{"v1", "Alb2", "", "c2", "Jazz"}));
}

TEST(FillExportTable, ChecksCarryTheErrorsHintToAlbumAndRefillDropsEdits)
{
    AlbumTableModel albums;
    addAlbum(albums, {{{ColumnKey::Path, "/a"}}, true, "01 - One\r\n02 - Two"});
    addAlbum(albums, {{{ColumnKey::Path, "/b"}}, false, "01 - Three"});
    addAlbum(albums, {{{ColumnKey::Path, "/c"}}, true, ""});
    ExportTableModel table;
    FillExportTable(albums, MainDataSource::Combine, GenreSource::Combine, table);
    // Only a checked album's hint reaches its ALBUM comment, with the CRLF kept. The unchecked
    // album and the checked one with an empty hint get none.
    EXPECT_EQ(table.cell(0, ExportColumn::Album).comment, "01 - One\r\n02 - Two");
    // The comment is also what the tooltip shows.
    EXPECT_EQ(table.data(table.index(0, static_cast<int>(ExportColumn::Album)), Qt::ToolTipRole).toString(), "01 - One\r\n02 - Two");
    EXPECT_EQ(table.cell(1, ExportColumn::Album).comment, "");
    EXPECT_EQ(table.cell(2, ExportColumn::Album).comment, "");
    // No column other than ALBUM carries a comment.
    for (int c = 0; c < ExportColumnCount; ++c) {
        if (c != static_cast<int>(ExportColumn::Album))
            EXPECT_EQ(table.cell(0, static_cast<ExportColumn>(c)).comment, "");
    }

    table.writeCell(table.index(0, static_cast<int>(ExportColumn::Path)), "edited");
    table.removeRun({1, 1});
    // dataRowCount leaves out the trailing row: 3 albums less the removed one.
    ASSERT_EQ(table.dataRowCount(), 2);
    // A refill rebuilds from the albums, so the removed row comes back and the edit to PATH is
    // replaced by "/a".
    FillExportTable(albums, MainDataSource::Combine, GenreSource::Combine, table);
    EXPECT_EQ(table.dataRowCount(), 3);
    EXPECT_EQ(table.cell(0, ExportColumn::Path).text, "/a");
}

TEST(ExportTable, CaseChangeSkipsUidEmptyCellsAndTheTrailingRow)
{
    AlbumTableModel albums;
    addAlbum(albums, {{{ColumnKey::ArtistPath, "the band"}, {ColumnKey::AlbumPath, "part ii"}, {ColumnKey::Uid, "uid#a#hdd"}}});
    ExportTableModel table;
    FillExportTable(albums, MainDataSource::Path, GenreSource::Tag2, table);
    const QList<int> all = [] {
        QList<int> columns;
        for (int c = 0; c < ExportColumnCount; ++c)
            columns << c;
        return columns;
    }();
    // The block covers rows 0 to 1 and every column, so the trailing row is included and must stay
    // empty. The roman numeral "ii" becomes "II".
    table.ConvertCaseInBlock({0, 1, all}, CaseMode::Title, true);
    EXPECT_EQ(table.cell(0, ExportColumn::Artist).text, "The Band");
    EXPECT_EQ(table.cell(0, ExportColumn::Album).text, "Part II");
    // The UID is left as it is, and so is the empty GENRE.
    EXPECT_EQ(table.cell(0, ExportColumn::Uid).text, "uid#a#hdd");
    EXPECT_EQ(table.cell(0, ExportColumn::Genre).text, "");
    EXPECT_EQ(table.data(table.index(1, 0), Qt::DisplayRole), QVariant());

    // Upper case is applied only to ARTIST; ALBUM keeps its title case.
    table.ConvertCaseInBlock({0, 0, {static_cast<int>(ExportColumn::Artist)}}, CaseMode::Upper, false);
    EXPECT_EQ(table.cell(0, ExportColumn::Artist).text, "THE BAND");
    EXPECT_EQ(table.cell(0, ExportColumn::Album).text, "Part II");
}

TEST(ExportTable, GridTakesShownColumnsInDisplayOrderWithHeaderAndTrailingRow)
{
    AlbumTableModel albums;
    addAlbum(albums, everySource());
    ExportTableModel table;
    FillExportTable(albums, MainDataSource::Path, GenreSource::Tag2, table);
    // The upper-cased ALBUM text is what the grid must carry later.
    table.ConvertCaseInBlock({0, 0, {static_cast<int>(ExportColumn::Album)}}, CaseMode::Upper, false);

    ExportColumnVisibility visibility;
    visibility.chbGenre = false;
    QStringList order = DefaultExportColumnOrder();
    // Moves PATH to the front, so the grid has to follow this order and not the column enum.
    order.move(order.indexOf("PATH"), 0);
    const ExportGrid grid = table.Grid(order, visibility);
    // Header, one album and the trailing empty row.
    ASSERT_EQ(grid.rowCount(), 3);
    // With GENRE hidden, 20 columns remain, the same count VisibleExportColumns gives below with
    // any one box off.
    ASSERT_EQ(grid.columnCount(), 20);
    QStringList header;
    for (const ExportCell& c : grid.rows[0])
        header << c.text;
    EXPECT_EQ(header.mid(0, 6), (QStringList{"PATH", "DISC ID", "DATE", "ARTIST", "ALBUM", "YEAR"}));
    EXPECT_EQ(header[6], "MEDIA"); // the columns right of GENRE move one place left
    EXPECT_FALSE(header.contains("GENRE"));
    EXPECT_EQ(header.mid(15), (QStringList{"COMMENT", "UID", "URL", "NOTE", "***"}));
    EXPECT_EQ(grid.rows[1][0].text, "/m/a");
    // The grid takes the edited text, not the source value.
    EXPECT_EQ(grid.rows[1][4].text, "ALBUM PATH");
    // The trailing row is exported with every cell empty.
    for (const ExportCell& c : grid.rows[2])
        EXPECT_TRUE(c.text.isEmpty());
}

TEST(ExportColumns, StoredOrderNeedsEveryKeyAndBoxesNameTheirColumns)
{
    QStringList order = DefaultExportColumnOrder();
    EXPECT_EQ(order.size(), ExportColumnCount);
    EXPECT_EQ(order[16], "UID");
    EXPECT_EQ(order.last(), "***");
    // Any order holding every key once is valid, as the reversal shows; a missing key or an empty
    // list is not.
    EXPECT_TRUE(IsValidExportColumnOrder(order));
    std::reverse(order.begin(), order.end());
    EXPECT_TRUE(IsValidExportColumnOrder(order));
    order.removeAll("NOTE");
    EXPECT_FALSE(IsValidExportColumnOrder(order));
    EXPECT_FALSE(IsValidExportColumnOrder({}));

    EXPECT_EQ(ExportColumnBoxes().size(), 18u);
    for (const ExportColumnBox& box : ExportColumnBoxes()) {
        ExportColumnVisibility v;
        // box.flag points to a member of ExportColumnVisibility, so this turns off only that box's
        // flag on a fresh default.
        v.*box.flag = false;
        EXPECT_FALSE(IsExportColumnShown(box.column, v)) << box.objectName;
        // Each single box that is off leaves 20 visible columns in the default order.
        EXPECT_EQ(VisibleExportColumns(DefaultExportColumnOrder(), v).size(), 20u);
    }
}
