/*
 * Tests the main scanning window: its captions and sizes, scans started from the button, F5, the
 * command line or a dropped file, and the progress window that disables it during a scan. Each
 * test gets a temporary folder holding a music tree and a settings file, and a window made from
 * them; scans run in the background and are awaited through the scan-finished signal. Further
 * tests cover the column grid, where columns are looked up by key after header moves, the stored
 * column order is checked on load, option boxes hide columns that still get data, and a fixed
 * overlay keeps the first two columns in view.
 */
#include "GuiTestHelpers.h"
#include "TestFiles.h"
#include "TfmScaner.h"
#include "TfmStatus.h"

#include "table/AlbumTableModel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvaro;
using test::child;

namespace {

class TfmScanerTest : public ::testing::Test {
protected:
    // The music folder is only named here; tests that need it create it with makeTree.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        music = dir.path() + QStringLiteral("/Music");
        settings = dir.path() + QStringLiteral("/Settings.ini");
    }

    std::unique_ptr<TfmScaner> makeWindow(const QString& ini = {}, const QString& folder = {})
    {
        // The settings file is written only when text is given, so a later window in the same test
        // reads whatever an earlier one left.
        if (!ini.isEmpty())
            test::writeFile(settings, ini.toUtf8());
        return std::make_unique<TfmScaner>(LaunchOptions{settings, folder});
    }

    static bool waitForScan(TfmScaner& w)
    {
        // Waits up to 20 s for one scanFinished signal and reports whether it came.
        QSignalSpy finished(&w, &TfmScaner::scanFinished);
        return finished.wait(20000);
    }

    // Path column text of each album row, in table order, leaving out the trailing empty row.
    static QStringList paths(const TfmScaner& w)
    {
        QStringList out;
        for (int r = 0; r < w.model().albumCount(); ++r)
            out.append(w.model().cell(r, ColumnKey::Path).text);
        return out;
    }


    QTemporaryDir dir;
    QString music;
    QString settings;
};

} // namespace

TEST_F(TfmScanerTest, WindowsCarryTheirNamesCaptionsAndSizes)
{
    auto w = makeWindow();
    EXPECT_EQ(w->objectName(), QStringLiteral("fmScaner"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Marrowby: Kelvaro v1.5.2b [build 05.01.09]"));
    EXPECT_EQ(w->minimumSize(), QSize(790, 550));
    // The window opens 13 pixels taller than its minimum height.
    EXPECT_EQ(w->size(), QSize(790, 563));
    EXPECT_EQ(child<QPushButton>(*w, "btRunScan")->toolTip(), QStringLiteral("Запустить сканирование / добавление альбомов [F5]"));
    EXPECT_EQ(child<QWidget>(*w, "btOpenStartFolder")->toolTip(), QStringLiteral("Выбор директории для сканирования [Ctrl+O]"));
    EXPECT_FALSE(child<QWidget>(*w, "pnlSettings")->isVisibleTo(w.get()));
    auto* status = child<QStatusBar>(*w, "UpStatus");
    const QList<QLabel*> panels = status->findChildren<QLabel*>();
    // The upper status bar has three panels; the last one reads as no album chosen.
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[2]->text(), QStringLiteral("Альбом не выбран..."));

    TfmStatus& progress = w->statusWindow();
    EXPECT_EQ(progress.objectName(), QStringLiteral("fmStatus"));
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Сканирование"));
    EXPECT_EQ(child<QLabel>(progress, "lbAlbums")->text(), QStringLiteral("Найдено альбомов: 0"));
    EXPECT_EQ(child<QLabel>(progress, "lbViewed")->text(), QStringLiteral("Просмотрено альбомов: 0"));
    EXPECT_EQ(child<QPushButton>(progress, "btStop")->text(), QStringLiteral("Стоп"));
    EXPECT_EQ(child<QPushButton>(progress, "btStop")->toolTip(), QStringLiteral("Остановить действие"));
    EXPECT_EQ(test::readFile(settings).left(6), QByteArray("\xFF\xFE\x0D\x00\x0A\x00", 6)); // created on first start
}

TEST_F(TfmScanerTest, RunButtonScansAndAppendsSortedRowsWithUidAndCheckBox)
{
    test::makeTree(music, {"b - 2001 - B/01.mp3", "A - 2000 - A/01.flac", "c/readme.txt"});
    auto w = makeWindow();
    // A trailing slash typed into the folder box is dropped from the start folder.
    child<QLineEdit>(*w, "edStartFolder")->setText(music + u'/');
    EXPECT_EQ(w->StartFolder(), music);

    QTest::mouseClick(child<QPushButton>(*w, "btRunScan"), Qt::LeftButton);
    // The main window is disabled and the progress window shown until the scan ends.
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(w->statusWindow().isVisible());
    EXPECT_TRUE(w->statusWindow().isEnabled());
    ASSERT_TRUE(waitForScan(*w));

    // Folders with audio become rows sorted by name; the folder holding only a text file adds
    // nothing.
    EXPECT_EQ(paths(*w), (QStringList{music + QStringLiteral("/A - 2000 - A"), music + QStringLiteral("/b - 2001 - B")}));
    // Two albums plus the trailing empty row.
    EXPECT_EQ(w->model().rowCount(), 3);
    // The UID holds the folder name and a disc type before the album's full path.
    EXPECT_TRUE(w->model().cell(0, ColumnKey::Uid).text.startsWith(QStringLiteral("UID#A#HDD#")));
    EXPECT_TRUE(w->model().cell(0, ColumnKey::Uid).text.endsWith(QStringLiteral("/Music/A - 2000 - A")));
    EXPECT_TRUE(w->model().albumRow(0).hasCheckBox);
    EXPECT_FALSE(w->model().albumRow(0).checked);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(w->statusWindow().isVisible());
    // The progress bar is reset to 0 after the scan.
    EXPECT_EQ(w->statusWindow().progress(), 0);
    EXPECT_EQ(w->AlbumCount(), 2);
    EXPECT_EQ(w->LastFolder(), music);

    // Scanning again (F5) appends the same albums once more.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F5);
    ASSERT_TRUE(waitForScan(*w));
    // No duplicate check: a rescan appends the same two albums again.
    EXPECT_EQ(w->AlbumCount(), 4);
}

TEST_F(TfmScanerTest, MissingStartFolderIsReportedAndNothingScanned)
{
    auto w = makeWindow();
    w->show();
    auto* edit = child<QLineEdit>(*w, "edStartFolder");
    edit->setText(dir.path() + QStringLiteral("/nowhere"));
    test::MessageCatcher message;
    // The click handler is called directly; the message appears before any scan starts.
    w->btRunScanClick();
    EXPECT_EQ(message.count, 1);
    EXPECT_EQ(message.title, QStringLiteral("Внимание!"));
    EXPECT_EQ(message.text, QStringLiteral("Стартовая директория не найдена!"));
    EXPECT_FALSE(w->isScanning());
    // The whole bad path is left selected in the folder box.
    EXPECT_EQ(edit->selectedText(), edit->text());
}

TEST_F(TfmScanerTest, FolderWithoutAudioIsReportedAfterTheSearch)
{
    test::makeTree(music, {"x/readme.txt"});
    auto w = makeWindow();
    child<QLineEdit>(*w, "edStartFolder")->setText(music);
    test::MessageCatcher message;
    w->btRunScanClick();
    ASSERT_TRUE(waitForScan(*w));
    // The message comes after the search ends, not when the scan starts.
    EXPECT_EQ(message.title, QStringLiteral("Сообщение!"));
    EXPECT_EQ(message.text, QStringLiteral("Поддерживаемые типы файлов не обнаружены!"));
    EXPECT_EQ(w->AlbumCount(), 0);
}

TEST_F(TfmScanerTest, CommandLineFolderIsScannedOncePerRun)
{
    test::makeTree(music, {"A - 2000 - A/01.mp3"});
    // ScanOnStart=1 and a command-line folder make the first activation scan that folder.
    auto w = makeWindow(QStringLiteral("[Other]\r\nScanOnStart=1\r\n"), music);
    w->FormActivate();
    ASSERT_TRUE(waitForScan(*w));
    EXPECT_EQ(w->AlbumCount(), 1);

    auto* edit = child<QLineEdit>(*w, "edStartFolder");
    edit->setText(QStringLiteral("/somewhere/else"));
    // A later activation does not scan again and puts the command-line folder back in the box and
    // its hint.
    w->FormActivate(); // back from another window
    EXPECT_FALSE(w->isScanning());
    EXPECT_EQ(edit->text(), music);
    EXPECT_EQ(edit->toolTip(), music);
    EXPECT_EQ(w->AlbumCount(), 1);
}

TEST_F(TfmScanerTest, CommandLineFolderWithoutScanOnStartIsOnlyShown)
{
    test::makeTree(music, {"A - 2000 - A/01.mp3"});
    // With ScanOnStart=0 the command-line folder is shown but not scanned, and beats the stored
    // last path.
    auto w = makeWindow(QStringLiteral("[Other]\r\nScanOnStart=0\r\n[Scaner]\r\nLastScanPath=/last\r\n"), music);
    w->FormActivate();
    EXPECT_FALSE(w->isScanning());
    EXPECT_EQ(w->StartFolder(), music);

    // No new text is written, so this window reads the /last path from the file the first window
    // used.
    auto plain = makeWindow(QString(), QString());
    plain->FormActivate();
    EXPECT_EQ(child<QLineEdit>(*plain, "edStartFolder")->text(), QStringLiteral("/last"));
}

TEST_F(TfmScanerTest, DroppedFileScansItsFolder)
{
    test::makeTree(music, {"A - 2000 - A/01.mp3", "A - 2000 - A/02.mp3"});
    auto w = makeWindow();
    // A dropped file scans the folder holding it, which becomes both start and last folder.
    w->DropPath(music + QStringLiteral("/A - 2000 - A/02.mp3"));
    ASSERT_TRUE(waitForScan(*w));
    EXPECT_EQ(paths(*w), QStringList{music + QStringLiteral("/A - 2000 - A")});
    EXPECT_EQ(w->StartFolder(), music + QStringLiteral("/A - 2000 - A"));
    EXPECT_EQ(w->LastFolder(), w->StartFolder());
}

TEST_F(TfmScanerTest, SpaceInTheProgressWindowDuringTheSearchEndsWithoutRowsOrMessage)
{
    test::makeTree(music, {"A/01.mp3", "B/01.mp3"});
    auto w = makeWindow();
    child<QLineEdit>(*w, "edStartFolder")->setText(music);
    test::MessageCatcher message;
    // RunScan is called directly so Space can arrive before the background search has started.
    w->RunScan();
    ASSERT_FALSE(w->isEnabled());
    // The worker has not looked at a single entry yet when Space arrives.
    QTest::keyClick(&w->statusWindow(), Qt::Key_Space);
    // Space hides the progress window and gives the main window back at once.
    EXPECT_FALSE(w->statusWindow().isVisible());
    EXPECT_TRUE(w->isEnabled());
    // The finished signal still comes, with no rows and no message.
    ASSERT_TRUE(waitForScan(*w));
    EXPECT_EQ(w->AlbumCount(), 0);
    EXPECT_EQ(message.count, 0);

    // The next scan is not stopped by the old Stop.
    w->RunScan();
    ASSERT_TRUE(waitForScan(*w));
    // Both albums are found, so the stop did not carry over.
    EXPECT_EQ(w->AlbumCount(), 2);
}

TEST_F(TfmScanerTest, ColumnsAreFoundByKeyAfterAMove)
{
    test::makeTree(music, {"A/01.mp3"});
    auto w = makeWindow();
    QHeaderView* header = child<QTableView>(*w, "Grid")->horizontalHeader();
    // FindColumn gives the visual position of a key, which is what moveSection expects.
    header->moveSection(w->FindColumn(QStringLiteral("PATH")), 2);
    EXPECT_EQ(w->FindColumn(QStringLiteral("PATH")), 2);
    EXPECT_EQ(w->ColumnIndex(ColumnKey::Path), 2);
    // Moving the path column to position 2 pushes the disc id column from 2 to 3.
    EXPECT_EQ(w->ColumnIndex(ColumnKey::DiscId), 3);
    EXPECT_EQ(w->ColumnOrder()[2], QStringLiteral("PATH"));
    // Key lookup is case-sensitive.
    EXPECT_EQ(w->FindColumn(QStringLiteral("path")), -1);

    header->moveSection(30, 5); // the last column stays put
    header->moveSection(0, 4);  // so do the fixed ones
    header->moveSection(6, 1);
    // The last column, the errors column and the # column keep their places despite the moves.
    EXPECT_EQ(w->FindColumn(QStringLiteral("***")), 30);
    EXPECT_EQ(w->FindColumn(QStringLiteral("ERRORS")), 0);
    EXPECT_EQ(w->FindColumn(QStringLiteral("#")), 1);

    child<QLineEdit>(*w, "edStartFolder")->setText(music);
    w->btRunScanClick();
    ASSERT_TRUE(waitForScan(*w));
    // The model column behind visual position 2 still holds the path, so the data follows the key,
    // not the position.
    const QModelIndex shown = w->model().index(0, header->logicalIndex(2));
    EXPECT_EQ(shown.data().toString(), music + QStringLiteral("/A"));
}

TEST_F(TfmScanerTest, StoredColumnOrderIsRestoredOnlyWhenValid)
{
    QString ini = QStringLiteral("[GridHeaders]\r\n");
    QStringList order = DefaultColumnOrder();
    // Moves the key at position 29 to position 2 in an otherwise default order.
    order.move(29, 2);
    for (int i = 0; i < order.size(); ++i)
        ini += QStringLiteral("Anything%1=%2\r\n").arg(i).arg(order[i]);
    auto w = makeWindow(ini);
    EXPECT_EQ(w->ColumnOrder(), order);

    // Swapping the first two keys moves the fixed columns, so the order is rejected and the
    // default is used.
    order.swapItemsAt(0, 1);
    ini = QStringLiteral("[GridHeaders]\r\n");
    for (int i = 0; i < order.size(); ++i)
        ini += QStringLiteral("Column%1=%2\r\n").arg(i).arg(order[i]);
    auto invalid = makeWindow(ini);
    EXPECT_EQ(invalid->ColumnOrder(), DefaultColumnOrder());
}

TEST_F(TfmScanerTest, ColumnBoxesHideColumnsThatStillReceiveValues)
{
    test::makeTree(music, {"A/01.mp3"});
    auto w = makeWindow();
    QHeaderView* header = child<QTableView>(*w, "Grid")->horizontalHeader();
    // Column keys double as logical header indexes, so hiding is checked by key.
    auto hidden = [&](ColumnKey k) { return header->isSectionHidden(static_cast<int>(k)); };

    EXPECT_FALSE(child<QCheckBox>(*w, "chbBitrate")->isChecked());
    EXPECT_TRUE(hidden(ColumnKey::Bitrate));
    EXPECT_TRUE(child<QCheckBox>(*w, "chbBlank")->isChecked());
    EXPECT_EQ(child<QCheckBox>(*w, "chbFromPath")->text(), QStringLiteral("Artist, Album, Year из пути"));
    EXPECT_EQ(child<QCheckBox>(*w, "chbUID")->text(), QStringLiteral("UID#"));

    // Ticking the bitrate box shows its column, while the bitrate type column stays hidden.
    child<QCheckBox>(*w, "chbBitrate")->click();
    EXPECT_FALSE(child<QCheckBox>(*w, "chbBitrType")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*w, "chbBitrValue")->isChecked());
    EXPECT_FALSE(hidden(ColumnKey::Bitrate));
    EXPECT_TRUE(hidden(ColumnKey::BitrType));
    // The type box clears the bitrate box and ticks the value box, and the bitrate column hides
    // again.
    child<QCheckBox>(*w, "chbBitrType")->click();
    EXPECT_FALSE(child<QCheckBox>(*w, "chbBitrate")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "chbBitrValue")->isChecked());
    EXPECT_TRUE(hidden(ColumnKey::Bitrate));

    child<QCheckBox>(*w, "chbPath")->click();
    EXPECT_TRUE(hidden(ColumnKey::Path));
    // A hidden column keeps its position, 29, and is still found by key.
    EXPECT_EQ(w->FindColumn(QStringLiteral("PATH")), 29); // hidden, still found
    child<QLineEdit>(*w, "edStartFolder")->setText(music);
    w->btRunScanClick();
    ASSERT_TRUE(waitForScan(*w));
    // The scan still fills the hidden path column.
    EXPECT_EQ(w->model().cell(0, ColumnKey::Path).text, music + QStringLiteral("/A"));
}

TEST_F(TfmScanerTest, ErrorsAndCheckColumnsStayWhileTheRestScrolls)
{
    auto w = makeWindow();
    w->show();
    auto* grid = child<QTableView>(*w, "Grid");
    auto* fixed = child<QTableView>(*w, "GridFixed");
    // Two hundred blank rows give the grid room to scroll both ways.
    QList<AlbumRowUpdate> rows(200);
    w->model().appendAlbums(rows);
    QCoreApplication::processEvents();

    EXPECT_TRUE(fixed->isVisible());
    EXPECT_FALSE(fixed->isColumnHidden(0));
    EXPECT_FALSE(fixed->isColumnHidden(1));
    EXPECT_TRUE(fixed->isColumnHidden(2));
    // The overlay shows only the first two columns and is exactly as wide as they are in the main
    // grid.
    EXPECT_EQ(fixed->width(), grid->columnWidth(0) + grid->columnWidth(1));

    grid->setColumnWidth(0, 140);
    // A width change in the main grid is copied to the overlay and its width.
    EXPECT_EQ(fixed->columnWidth(0), 140);
    EXPECT_EQ(fixed->width(), 140 + grid->columnWidth(1));

    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    // Scrolled fully right, the overlay stays at the grid's left frame edge.
    EXPECT_EQ(fixed->x(), grid->frameWidth());
    grid->verticalScrollBar()->setValue(50);
    // Vertical scrolling is linked both ways between the overlay and the main grid.
    EXPECT_EQ(fixed->verticalScrollBar()->value(), 50);
    fixed->verticalScrollBar()->setValue(20);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 20);
}

TEST_F(TfmScanerTest, ErrorsHeaderTurnsRedAndBoldWithCodes)
{
    auto w = makeWindow();
    QAbstractItemModel& model = w->model();
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    AlbumRowUpdate row;
    // A row with error code G in the Errors column.
    row.set(ColumnKey::Errors, QStringLiteral("G"));
    w->model().appendAlbums({row});
    // The header is refreshed explicitly after the rows are added.
    w->model().UpdateErrorsHeader();
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    // Only the errors header, column 0, turns bold; column 1 is left as it was.
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
}
