/*
 * Tests the album table's bulk commands: turning a selection's top and bottom rows into a run of
 * album rows, the check-mark commands, removing a run, writing one text into a block of cells, and
 * single-cell writes. The model keeps one trailing empty row after the albums, and in every case
 * here rowCount() is albumCount() + 1. The tests check that none of these commands writes to that
 * row or removes it. The check, remove and text commands are also checked to send one signal per
 * command rather than one per row.
 */
#include "table/AlbumTableModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Logical column numbers of the model, taken straight from the ColumnKey values.
constexpr int PathColumn = static_cast<int>(ColumnKey::Path);
constexpr int UidColumn = static_cast<int>(ColumnKey::Uid);
constexpr int ArtistColumn = static_cast<int>(ColumnKey::Artist1);
constexpr int NoteColumn = static_cast<int>(ColumnKey::Note);

// Albums "/0", "/1", ... with a check box each, except the rows listed in `withoutBox`.
void fill(AlbumTableModel& model, int count, std::initializer_list<int> withoutBox = {})
{
    QList<AlbumRowUpdate> rows;
    for (int i = 0; i < count; ++i) {
        AlbumRowUpdate u;
        u.set(ColumnKey::Path, QStringLiteral("/%1").arg(i));
        u.set(ColumnKey::Uid, QStringLiteral("UID#%1").arg(i));
        // Assigning checkBox, here false, gives the row an unchecked box; rows listed in
        // withoutBox leave it unset and get none, which checks() shows as '-'.
        if (std::find(withoutBox.begin(), withoutBox.end(), i) == withoutBox.end())
            u.checkBox = false;
        rows.append(u);
    }
    model.appendAlbums(rows);
}

// One character per album row, '-' for no box, 'x' for checked and '.' for unchecked, so "x-x-x"
// reads row by row.
QString checks(const AlbumTableModel& model)
{
    QString out;
    for (int r = 0; r < model.albumCount(); ++r)
        out += !model.albumRow(r).hasCheckBox ? u'-' : (model.albumRow(r).checked ? u'x' : u'.');
    return out;
}

// PATH text of each album row; the trailing row is left out because the loop stops at
// albumCount().
QStringList paths(const AlbumTableModel& model)
{
    QStringList out;
    for (int r = 0; r < model.albumCount(); ++r)
        out.append(model.cell(r, ColumnKey::Path).text);
    return out;
}

} // namespace

// SelectedDataRows orders the top and bottom rows, clips the bottom to the last album row and
// gives nothing when no album row remains or nothing is selected. For example, 2..5 with 5 albums
// clips to rows 2 to 4 and gives RowRun{2, 3}, so the second field is a row count.
TEST(SelectedDataRows, LeavesOutTheTrailingRow)
{
    struct Case {
        int top, bottom, dataRows;
        std::optional<RowRun> expected;
    };
    const Case cases[] = {
        {1, 3, 5, RowRun{1, 3}},
        {3, 1, 5, RowRun{1, 3}},      // a selection dragged upwards
        {2, 5, 5, RowRun{2, 3}},      // the trailing row (5) is not a data row
        {0, 5, 5, RowRun{0, 5}},      // select all
        {5, 5, 5, std::nullopt},      // only the trailing row
        {0, 0, 0, std::nullopt},      // empty table
        {-1, -1, 5, std::nullopt},    // nothing selected
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectedDataRows(c.top, c.bottom, c.dataRows), c.expected) << c.top << ".." << c.bottom;
}

// Rows 1 and 3 have no box, and each check command passes over them; four commands produce four
// dataChanged signals in all.
TEST(TableCommands, CheckMarksSkipRowsWithoutBox)
{
    AlbumTableModel model;
    fill(model, 5, {1, 3});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.setAllChecked(true);
    EXPECT_EQ(checks(model), QStringLiteral("x-x-x"));
    model.setRunChecked(RowRun{0, 2}, false);
    EXPECT_EQ(checks(model), QStringLiteral(".-x-x"));
    model.invertChecks();
    EXPECT_EQ(checks(model), QStringLiteral("x-.-."));
    model.setAllChecked(false);
    EXPECT_EQ(checks(model), QStringLiteral(".-.-."));
    EXPECT_EQ(changed.size(), 4); // one notice per command, not per row
    EXPECT_EQ(model.data(model.index(1, 1), Qt::CheckStateRole), QVariant()); // still no box

    // On an empty model the commands have no album rows to act on, and only the trailing row is
    // left.
    AlbumTableModel empty;
    empty.invertChecks();
    empty.setAllChecked(true);
    EXPECT_EQ(empty.rowCount(), 1);
}

// Selecting only the trailing row (row 3 of 3 albums) gives no run, so there is nothing to check;
// 1..3 clips to album rows 1 and 2.
TEST(TableCommands, CheckSelectedOnTheTrailingRowOnlyChangesNothing)
{
    AlbumTableModel model;
    fill(model, 3);
    const auto run = SelectedDataRows(3, 3, model.albumCount());
    EXPECT_FALSE(run);
    const auto lastTwo = SelectedDataRows(1, 3, model.albumCount());
    ASSERT_TRUE(lastTwo);
    model.setRunChecked(*lastTwo, true);
    EXPECT_EQ(checks(model), QStringLiteral(".xx"));
}

// removeRun deletes a contiguous run with a single rowsRemoved signal; the selection 3..5 with 5
// albums clips to RowRun{3, 2}.
TEST(TableCommands, DeleteRemovesOneRunAndKeepsTheTrailingRow)
{
    AlbumTableModel model;
    fill(model, 5);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // The selection reaches the trailing row: only the album rows go.
    model.removeRun(*SelectedDataRows(3, 5, model.albumCount()));
    EXPECT_EQ(paths(model), (QStringList{QStringLiteral("/0"), QStringLiteral("/1"), QStringLiteral("/2")}));
    EXPECT_EQ(model.rowCount(), 4);
    ASSERT_EQ(removed.size(), 1);
    // rowsRemoved carries the parent, the first row and the last row, so [1] and [2] are the
    // removed bounds 3 and 4.
    EXPECT_EQ(removed[0][1].toInt(), 3);
    EXPECT_EQ(removed[0][2].toInt(), 4);

    // Row 1 holds the only ERRORS text, so the header alert is on; once that row is removed,
    // recomputing the header turns the alert off.
    model.setCellText(1, ColumnKey::Errors, QStringLiteral("G"));
    model.UpdateErrorsHeader();
    model.removeRun(*SelectedDataRows(0, 3, model.albumCount()));
    model.UpdateErrorsHeader();
    EXPECT_EQ(model.albumCount(), 0);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, AlbumTableModel::ErrorsAlertRole).toBool());

    model.removeRun(RowRun{0, 1}); // nothing left to remove
    // The two signals come from the two earlier removals; the call on the empty model adds none.
    EXPECT_EQ(removed.size(), 2);
}

// setTextInBlock writes into every cell of the block except the exempt columns, here UID and PATH,
// with a single dataChanged signal. The block's rows 1..3 reach the trailing row 3, which stays
// empty and does not become an album.
TEST(TableCommands, SetTextSparesExemptColumnsAndTheTrailingRow)
{
    AlbumTableModel model;
    fill(model, 3);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // CellBlock holds the inclusive top row, the inclusive bottom row and the column list; bottom
    // 3 is the trailing row.
    const CellBlock block{1, 3, {PathColumn, ArtistColumn, UidColumn, NoteColumn}};
    model.setTextInBlock(block, QStringLiteral("Various"), {UidColumn, PathColumn});

    EXPECT_EQ(model.cell(0, ColumnKey::Artist1).text, QString());
    EXPECT_EQ(model.cell(1, ColumnKey::Artist1).text, QStringLiteral("Various"));
    EXPECT_EQ(model.cell(2, ColumnKey::Note).text, QStringLiteral("Various"));
    EXPECT_EQ(model.cell(2, ColumnKey::Path).text, QStringLiteral("/2"));
    EXPECT_EQ(model.cell(1, ColumnKey::Uid).text, QStringLiteral("UID#1"));
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(changed.size(), 1);

    model.setTextInBlock({0, 2, {ArtistColumn}}, QString(), {}); // an empty answer clears
    EXPECT_EQ(model.cell(1, ColumnKey::Artist1).text, QString());
}

// writeCell reports whether it wrote; an index on the trailing row (row 2 of 2 albums) is refused
// and no album is appended.
TEST(TableCommands, WriteCellTakesDataRowsOnly)
{
    AlbumTableModel model;
    fill(model, 2);
    EXPECT_TRUE(model.writeCell(model.index(1, NoteColumn), QStringLiteral("box set")));
    EXPECT_EQ(model.cell(1, ColumnKey::Note).text, QStringLiteral("box set"));
    EXPECT_FALSE(model.writeCell(model.index(2, NoteColumn), QStringLiteral("x")));
    EXPECT_EQ(model.albumCount(), 2);
}
