/*
 * Builds a tree of three album folders A, B and C with one file each and scans it once in a fresh
 * window, with track names into comments switched off. The tests then drive rescans with the F6
 * and F7 keys. A rescan acts on the selected rows, but only after a right-click on the grid has
 * attached the popup. The tests check which rows are re-read, the warning for a folder that has
 * vanished, and that the check mark and Uid of a row survive. Row 3 is the trailing row after the
 * three albums.
 */
#include "GridPopup.h"
#include "GuiTestHelpers.h"
#include "TestFiles.h"
#include "TfmScaner.h"

#include "table/AlbumTableModel.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class RescanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        music = dir.path() + QStringLiteral("/Music");
        test::makeTree(music, {"A/01.mp3", "B/01.mp3", "C/01.mp3"});
        w = std::make_unique<TfmScaner>(LaunchOptions{dir.path() + QStringLiteral("/Settings.ini"), {}});
        grid = w->findChild<QTableView*>(QStringLiteral("Grid"));
        namesToComments = w->findChild<QCheckBox*>(QStringLiteral("chbGetNamesToComments"));
        // With this option off, the Errors comments stay empty after the first scan, and the F7
        // test starts from that state.
        namesToComments->setChecked(false);
        w->findChild<QLineEdit*>(QStringLiteral("edStartFolder"))->setText(music);
        QSignalSpy finished(w.get(), &TfmScaner::scanFinished);
        w->btRunScanClick();
        ASSERT_TRUE(finished.wait(20000));
        ASSERT_EQ(w->AlbumCount(), 3);
        w->show();
        w->activateWindow();
        // The rescan keys are sent to the window, so it is shown and made active before any test
        // runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    void selectRows(int top, int bottom)
    {
        // The range spans every column of rows top to bottom, and ClearAndSelect drops any earlier
        // selection.
        const QItemSelection rows(w->model().index(top, 0), w->model().index(bottom, ColumnCount - 1));
        grid->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
    }

    // The popup is attached by a right-button press on an album cell.
    void attachPopup()
    {
        const QRect cell = grid->visualRect(w->model().index(0, static_cast<int>(ColumnKey::Artist1)));
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell.center());
        // The press opens the popup menu; closing it chooses no entry but leaves the popup
        // attached.
        w->popup().menu()->close();
        ASSERT_TRUE(w->popup().isAttached());
    }

    bool rescanWith(Qt::Key key)
    {
        QSignalSpy finished(w.get(), &TfmScaner::rescanFinished);
        QTest::keyClick(w.get(), key);
        // The rescan can finish before keyClick returns, and then the spy already holds the signal
        // and waiting would time out; otherwise it waits up to 20 seconds.
        return !finished.isEmpty() || finished.wait(20000);
    }

    const AlbumCell& cell(int row, ColumnKey key) const { return w->model().cell(row, key); }

    QTemporaryDir dir;
    QString music;
    std::unique_ptr<TfmScaner> w;
    QTableView* grid = nullptr;
    QCheckBox* namesToComments = nullptr;
};

} // namespace

TEST_F(RescanTest, F6BeforeAnyRightClickDoesNothing)
{
    // A second file in A would change its Tracks text on any real rescan, so the unchanged "1
    // [Invalid: 1]" shows that nothing was re-read.
    test::writeFile(music + QStringLiteral("/A/02.mp3"));
    selectRows(0, 2);
    QTest::keyClick(w.get(), Qt::Key_F6);
    EXPECT_FALSE(w->isRescanning());
    // The short wait gives any queued rescan a chance to run before the cell is read.
    QTest::qWait(50);
    EXPECT_EQ(cell(0, ColumnKey::Tracks).text, QStringLiteral("1 [Invalid: 1]"));
}

TEST_F(RescanTest, VanishedMiddleFolderIsReportedOnceAndTheOthersAreUpdated)
{
    // Each album gets a second file and B is then deleted, so afterwards A and C read two tracks
    // while B keeps its old one-track text.
    for (const char* album : {"/A/02.mp3", "/B/02.mp3", "/C/02.mp3"})
        test::writeFile(music + QString::fromLatin1(album));
    ASSERT_TRUE(QDir(music + QStringLiteral("/B")).removeRecursively());
    w->model().setChecked(0, true);
    const QString uid = cell(0, ColumnKey::Uid).text;
    attachPopup();
    selectRows(0, 3); // the trailing row is neither read nor reported

    test::MessageCatcher warning;
    ASSERT_TRUE(rescanWith(Qt::Key_F6));
    // Only B is missing, so exactly one warning appears, and it names B's path.
    EXPECT_EQ(warning.count, 1);
    EXPECT_EQ(warning.title, QStringLiteral("Внимание!"));
    EXPECT_EQ(warning.text, QStringLiteral("Не найден альбом - \n\r") + music + QStringLiteral("/B\n\rОбновить информацию невозможно!"));
    EXPECT_EQ(cell(0, ColumnKey::Tracks).text, QStringLiteral("2 [Invalid: 2]"));
    EXPECT_EQ(cell(1, ColumnKey::Tracks).text, QStringLiteral("1 [Invalid: 1]"));
    EXPECT_EQ(cell(2, ColumnKey::Tracks).text, QStringLiteral("2 [Invalid: 2]"));
    // The check mark set before the rescan and the Uid read before it must both be unchanged after
    // it.
    EXPECT_TRUE(w->model().albumRow(0).checked);
    EXPECT_EQ(cell(0, ColumnKey::Uid).text, uid);
    EXPECT_EQ(w->AlbumCount(), 3);
    // The window and the grid must be enabled again once the rescan has ended.
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
}

TEST_F(RescanTest, F7GivesTrackListHintsAndPutsTheOptionBack)
{
    EXPECT_TRUE(cell(1, ColumnKey::Errors).comment.isEmpty());
    attachPopup();
    selectRows(1, 1);
    ASSERT_TRUE(rescanWith(Qt::Key_F7));
    // F7 reads track names only for this one rescan; the checkbox is off again afterwards.
    EXPECT_FALSE(namesToComments->isChecked());
    // The hint lists track 01 with a duration of 0:00:00.
    EXPECT_EQ(cell(1, ColumnKey::Errors).comment, QStringLiteral("01 [0:00:00]"));
    // Row 0 was not selected, so its comment stays empty.
    EXPECT_TRUE(cell(0, ColumnKey::Errors).comment.isEmpty());

    // F6 follows the option as it stands: off, so the hint goes.
    ASSERT_TRUE(rescanWith(Qt::Key_F6));
    EXPECT_TRUE(cell(1, ColumnKey::Errors).comment.isEmpty());
}

TEST_F(RescanTest, SelectionStartingOnTheTrailingRowDoesNothing)
{
    attachPopup();
    // A selection that starts on the trailing row starts no rescan, even with the popup attached.
    selectRows(3, 3);
    QTest::keyClick(w.get(), Qt::Key_F6);
    EXPECT_FALSE(w->isRescanning());
}
