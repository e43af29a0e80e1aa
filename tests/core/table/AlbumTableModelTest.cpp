/*
 * Tests the album grid model. The model keeps one empty row after the albums, and an appended
 * batch arrives as one rowsInserted signal placed before that row. A partial row update writes
 * only the cells, shades and hints it carries. The ERRORS header raises an alert while any album
 * has error codes, once UpdateErrorsHeader recomputes it. The helper builds an update with a path,
 * error text, a yellow track count and the check box cleared.
 */
#include "table/AlbumTableModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

AlbumRowUpdate album(const QString& path, const QString& errors = {})
{
    AlbumRowUpdate u;
    u.set(ColumnKey::Path, path);
    u.set(ColumnKey::Errors, errors);
    u.set(ColumnKey::Tracks, QStringLiteral("10"), CellShade::Yellow);
    u.checkBox = false;
    return u;
}

} // namespace

TEST(AlbumTableModel, EmptyTableHasOnlyTheTrailingRow)
{
    AlbumTableModel model;
    EXPECT_EQ(model.albumCount(), 0);
    // The row count is the number of albums plus the trailing row.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.columnCount(), ColumnCount);
    // Column 29 is PATH.
    EXPECT_EQ(model.headerData(29, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("PATH"));
}

TEST(AlbumTableModel, AppendsABatchInOneInsertBeforeTheTrailingRow)
{
    AlbumTableModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.appendAlbums({album(QStringLiteral("/a")), album(QStringLiteral("/b")), album(QStringLiteral("/c"))});
    ASSERT_EQ(inserted.size(), 1);
    // The signal's arguments are parent, first and last, so the three albums went into rows 0 to
    // 2.
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.cell(2, ColumnKey::Path).text, QStringLiteral("/c"));
    EXPECT_TRUE(model.data(model.index(3, 29), Qt::DisplayRole).isNull()); // trailing row stays empty

    const QModelIndex check = model.index(0, static_cast<int>(ColumnKey::Check));
    EXPECT_EQ(model.data(check, Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(model.flags(check) & Qt::ItemIsUserCheckable);
    // The trailing row has no check state in the # column.
    EXPECT_TRUE(model.data(model.index(3, 1), Qt::CheckStateRole).isNull());
    // The track count is yellow because the helper gave it CellShade::Yellow.
    EXPECT_TRUE(model.data(model.index(0, static_cast<int>(ColumnKey::Tracks)), AlbumTableModel::YellowRole).toBool());
}

TEST(AlbumTableModel, UpdateWritesOnlyWhatItCarries)
{
    AlbumTableModel model;
    model.appendAlbums({album(QStringLiteral("/a"))});
    // The mark is set before the update so the test can show it survives.
    model.setChecked(0, true);

    AlbumRowUpdate rescan;
    rescan.set(ColumnKey::Tracks, QStringLiteral("12"), CellShade::Normal);
    rescan.set(ColumnKey::Media, QStringLiteral("MP3")); // colour unchanged
    rescan.errorsHint = QStringLiteral("01 - Intro.mp3");
    model.applyUpdate(0, rescan);

    EXPECT_EQ(model.cell(0, ColumnKey::Path).text, QStringLiteral("/a"));
    EXPECT_EQ(model.cell(0, ColumnKey::Tracks).text, QStringLiteral("12"));
    // CellShade::Normal clears the yellow shade.
    EXPECT_FALSE(model.cell(0, ColumnKey::Tracks).yellow);
    // The errors hint becomes the comment of the ERRORS cell.
    EXPECT_EQ(model.cell(0, ColumnKey::Errors).comment, QStringLiteral("01 - Intro.mp3"));
    EXPECT_TRUE(model.albumRow(0).checked); // the user's mark survives a rescan

    AlbumRowUpdate clearHint;
    // An update that carries an empty hint removes the tooltip from the ERRORS column.
    clearHint.errorsHint = QString();
    model.applyUpdate(0, clearHint);
    EXPECT_TRUE(model.data(model.index(0, 0), Qt::ToolTipRole).isNull());
}

TEST(AlbumTableModel, ErrorsHeaderAlertsWhileAnyAlbumHasCodes)
{
    AlbumTableModel model;
    model.appendAlbums({album(QStringLiteral("/a")), album(QStringLiteral("/b"))});
    // Both albums have empty error text, so there is no alert.
    model.UpdateErrorsHeader();
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, AlbumTableModel::ErrorsAlertRole).toBool());

    QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);
    // The new error text takes effect on the header only after UpdateErrorsHeader is called.
    model.setCellText(1, ColumnKey::Errors, QStringLiteral("G,N"));
    model.UpdateErrorsHeader();
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal, AlbumTableModel::ErrorsAlertRole).toBool());
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, AlbumTableModel::ErrorsAlertRole).toBool());
    // Only column 0 shows the alert, and the change comes as a single headerDataChanged signal.
    EXPECT_EQ(changed.size(), 1);
}
