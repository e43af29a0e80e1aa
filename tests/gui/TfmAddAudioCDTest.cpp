/*
 * Drives the audio-CD window of the main program against cue disc images written into a temporary
 * folder, with a local CDDB test server standing in for the lookup service. The fixture writes a
 * settings file that points the main window at that server and at an optional external player,
 * opens the CD window through the main window's button, and reads the grid, status bar and result
 * list by object name. Searches are started with the window's own button and awaited through the
 * found-count label. Each test opens its own main window, and some close and reopen the CD window
 * to check what outlives it.
 */
#include "CddbTestServer.h"
#include "DiscImages.h"
#include "GuiTestHelpers.h"
#include "TestFiles.h"
#include "TfmAddAudioCD.h"
#include "TfmScaner.h"

#include "table/AlbumTableModel.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kelvaro;
using test::child;

namespace {

// CDDB read reply in the server's wire format: a 210 status line, the disc title as artist and
// album split by " / ", year, genre, two track titles and a lone "." ending the entry.
const QByteArray EntryA = "210 rock 0a0b0c0d CD database entry follows\r\nDTITLE=Artist A / Album A\r\nDYEAR=1991\r\n"
                          "DGENRE=Rock\r\nTTITLE0=A one\r\nTTITLE1=A two\r\n.\r\n";
// Its second track title carries a guest artist before " / "; the search test expects only the
// part after the slash in the grid.
const QByteArray EntryB = "210 misc 11111111 CD database entry follows\r\nDTITLE=Artist B / Album B\r\nDYEAR=2002\r\n"
                          "DGENRE=Jazz\r\nTTITLE0=B one\r\nTTITLE1=Guest / B two\r\n.\r\n";

// Each test gets a fresh temporary folder and its own test server, so replies registered in SetUp
// never leak between tests.
class TfmAddAudioCDTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The query answer lists both discs, so every lookup in these tests yields two matches;
        // each read key below combines one match's category and id.
        server.reply("cddb+query", "211 close\r\nrock 0a0b0c0d Artist A / Album A\r\nmisc 11111111 Artist B / Album B\r\n.\r\n");
        server.reply("cddb+read+rock+0a0b0c0d", EntryA);
        server.reply("cddb+read+misc+11111111", EntryB);
    }

    // The main window with megabytes to tenths, the local server and the given player.
    std::unique_ptr<TfmScaner> makeMain(const QString& player = {})
    {
        // The file is rewritten on each call, so the CDDB port always matches this fixture's
        // server and the player path matches the argument.
        const QString settings = dir.filePath(QStringLiteral("Settings.ini"));
        test::writeFile(settings, "[Scaner]\r\nFormatSize=1\r\nRoundSizeEx=1\r\nTrackNamesToComments=1\r\n[Other]\r\nExtPlayerPath="
                                      + player.toUtf8() + "\r\n[CDDB]\r\nServer=127.0.0.1\r\nPort="
                                      + QByteArray::number(server.port()) + "\r\n");
        // The window is shown so the tests can check that it hides while the CD window is open and
        // comes back after it closes.
        auto main = std::make_unique<TfmScaner>(LaunchOptions{settings, {}});
        main->show();
        return main;
    }

    // Returns whatever the main window reports after the click, which may be null; callers that go
    // on to use the window check it first.
    static TfmAddAudioCD* open(TfmScaner& main)
    {
        main.findChild<QToolButton*>(QStringLiteral("btnAddCd"))->click();
        return main.AudioCdWindow();
    }


    // A cell with no item reads as an empty string, so tests can compare blank cells without a
    // null check.
    static QString cell(const TfmAddAudioCD* w, int row, int column)
    {
        const QTableWidgetItem* item = child<QTableWidget>(w, "CDDAGrid")->item(row, column);
        return item ? item->text() : QString();
    }

    // Collects the text of every label in the status bar in the order findChildren yields them;
    // the tests index this list by panel position.
    static QStringList panels(const TfmAddAudioCD* w)
    {
        QStringList texts;
        for (const QLabel* label : child<QStatusBar>(w, "SB")->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    }

    // The found label is read before the click so the wait can tell a finished search from the
    // label's old value.
    static void search(TfmAddAudioCD* w)
    {
        const QString before = child<QLabel>(w, "lbFound")->text();
        child<QPushButton>(w, "sbGetAlbum")->click();
        // A search repeated for the same disc may show the same count; then the wait runs out.
        (void)QTest::qWaitFor([w, before] { return child<QLabel>(w, "lbFound")->text() != before; }, 5000);
    }

    QTemporaryDir dir;
    test::CddbTestServer server;
};

} // namespace

// Covers an image of twelve 65-second tracks from opening to removal, then checks the main window
// reappears after the CD window closes.
TEST_F(TfmAddAudioCDTest, ImageOfTwelveTracksFillsTheGridAndTheStatusBar)
{
    auto main = makeMain();
    TfmAddAudioCD* w = open(*main);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Добавление Audio CD"));
    const QComboBox* drives = child<QComboBox>(w, "cbDrives");
    EXPECT_EQ(drives->itemText(drives->count() - 1), QStringLiteral("Образ диска..."));
    // With no disc the grid still holds two rows; the track rows are added between them.
    EXPECT_EQ(child<QTableWidget>(w, "CDDAGrid")->rowCount(), 2);

    ASSERT_TRUE(w->OpenImage(test::writeCueImage(dir.path(), test::audioTracks(12, 65))));
    EXPECT_TRUE(child<QLabel>(w, "imgCD")->isVisibleTo(w));
    // Twelve tracks plus the two fixed rows give 14; row 0 holds the header text and tracks start
    // at row 1.
    EXPECT_EQ(child<QTableWidget>(w, "CDDAGrid")->rowCount(), 14);
    EXPECT_EQ(cell(w, 0, 1), QStringLiteral("Треки"));
    EXPECT_EQ(cell(w, 1, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(w, 1, 1), QStringLiteral("Track 01"));
    EXPECT_EQ(cell(w, 12, 1), QStringLiteral("Track 12"));
    // 65 seconds is shown as minutes and seconds, 1:05.
    EXPECT_EQ(cell(w, 12, 2), QStringLiteral("1:05"));
    // The status bar's hint names the disc ids the lookups use.
    EXPECT_TRUE(child<QStatusBar>(w, "SB")->toolTip().startsWith(QStringLiteral("CDDB: ")));
    EXPECT_TRUE(child<QStatusBar>(w, "SB")->toolTip().contains(QStringLiteral("\nMusicBrainz: ")));
    // Twelve tracks of 65 s make 780 s, which is 13 minutes and so reads 0:13:00; the last panel
    // keeps its label with no count before anything is added.
    EXPECT_EQ(panels(w), (QStringList{QStringLiteral("Треков: 12"), QStringLiteral("Время диска: 0:13:00"),
                                      QStringLiteral("Размер: 131,2"), QStringLiteral(" Добавлено позиций: ")}));
    // The results timer runs from the start and finds nothing before a search.
    EXPECT_TRUE(QTest::qWaitFor([w] { return child<QLabel>(w, "lbFound")->text() == QStringLiteral("Найдено: 0"); }, 3000));

    // The image goes away like a disc taken out: the next poll clears the window.
    QFile::remove(w->CurrentSource());
    // The poll is called directly instead of waiting for its timer, so the check right after sees
    // the cleared window.
    w->PollDrive();
    EXPECT_FALSE(child<QLabel>(w, "imgCD")->isVisibleTo(w));
    EXPECT_EQ(child<QTableWidget>(w, "CDDAGrid")->rowCount(), 2);
    EXPECT_EQ(panels(w).value(0), QStringLiteral("Треков: "));

    w->close();
    // The window is removed after the close returns, so the pointer held by the main window is
    // awaited rather than read at once.
    EXPECT_TRUE(QTest::qWaitFor([&main] { return main->AudioCdWindow() == nullptr; }, 2000));
    EXPECT_TRUE(main->isVisible());
}

TEST_F(TfmAddAudioCDTest, SearchShowsTheFirstMatchAndAnotherMatchReplacesOnlyTheDiscFields)
{
    auto main = makeMain();
    TfmAddAudioCD* w = open(*main);
    // Three tracks of 60 s, one more than either CDDB entry lists.
    ASSERT_TRUE(w->OpenImage(test::writeCueImage(dir.path(), test::audioTracks(3, 60))));
    child<QLineEdit>(w, "edt_ID")->setText(QStringLiteral("ID-1"));
    child<QLineEdit>(w, "edt_comm")->setText(QStringLiteral("my comment"));
    child<QLineEdit>(w, "edt_note")->setText(QStringLiteral("my note"));

    search(w);
    QListWidget* results = child<QListWidget>(w, "lbResults");
    // Both matches from the query reply appear, and the first is loaded into the fields without a
    // click.
    ASSERT_EQ(results->count(), 2);
    EXPECT_EQ(child<QLabel>(w, "lbFound")->text(), QStringLiteral("Найдено: 2"));
    EXPECT_EQ(child<QLineEdit>(w, "edt_artist")->text(), QStringLiteral("Artist A"));
    EXPECT_EQ(child<QComboBox>(w, "edt_year")->currentText(), QStringLiteral("1991"));
    EXPECT_EQ(cell(w, 2, 1), QStringLiteral("A two"));
    EXPECT_EQ(cell(w, 3, 1), QStringLiteral("Track 03")); // the entry has fewer tracks than the disc

    const QRect second = results->visualItemRect(results->item(1));
    // A real mouse click on the item's centre goes through the list view's own selection handling,
    // the same path a user takes.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(child<QLineEdit>(w, "edt_artist")->text(), QStringLiteral("Artist B"));
    EXPECT_EQ(child<QLineEdit>(w, "edt_album")->text(), QStringLiteral("Album B"));
    EXPECT_EQ(child<QComboBox>(w, "edt_genre")->currentText(), QStringLiteral("Jazz"));
    EXPECT_EQ(child<QComboBox>(w, "edt_year")->currentText(), QStringLiteral("2002"));
    EXPECT_EQ(cell(w, 1, 1), QStringLiteral("B one"));
    // The guest artist before " / " in the entry is dropped from the track name.
    EXPECT_EQ(cell(w, 2, 1), QStringLiteral("B two"));
    // The length column keeps the disc's own 60 s; only names come from the entry.
    EXPECT_EQ(cell(w, 2, 2), QStringLiteral("1:00"));
    // The ID, comment and note fields typed before the search are not touched by choosing another
    // match.
    EXPECT_EQ(child<QLineEdit>(w, "edt_ID")->text(), QStringLiteral("ID-1"));
    EXPECT_EQ(child<QLineEdit>(w, "edt_comm")->text(), QStringLiteral("my comment"));
    EXPECT_EQ(child<QLineEdit>(w, "edt_note")->text(), QStringLiteral("my note"));

    // A second search adds the matches again.
    search(w);
    // Results are appended, not replaced: two from the first search plus two more.
    EXPECT_EQ(results->count(), 4);
}

TEST_F(TfmAddAudioCDTest, AddingWritesRowsAndTheCountOutlivesTheWindow)
{
    auto main = makeMain();
    TfmAddAudioCD* w = open(*main);
    // 4161 s 29 frames: 734 012 400 bytes, 700,0 MB to tenths.
    ASSERT_TRUE(w->OpenImage(test::writeCueImage(dir.path(), {{4161 * 75 + 29}})));
    search(w);
    // A year typed after the search replaces the one from the CDDB entry in the added row.
    child<QComboBox>(w, "edt_year")->setEditText(QStringLiteral("1990"));
    child<QPushButton>(w, "sbAddToGrid")->click();
    // The same disc is added twice and gives two rows; no duplicate check stops the second.
    child<QPushButton>(w, "sbAddToGrid")->click();
    EXPECT_EQ(main->model().albumCount(), 2);
    EXPECT_EQ(panels(w).value(3), QStringLiteral(" Добавлено позиций: 2"));

    const AlbumTableModel& model = main->model();
    // Row 1 is the second of the two identical additions.
    EXPECT_EQ(model.cell(1, ColumnKey::Size).text, QStringLiteral("700,0"));
    EXPECT_EQ(model.cell(1, ColumnKey::Artist2).text, QStringLiteral("Artist A"));
    EXPECT_EQ(model.cell(1, ColumnKey::YearPath).text, QStringLiteral("1990"));
    EXPECT_EQ(model.cell(1, ColumnKey::Tracks).text, QStringLiteral("1"));
    // The added row carries today's date in day.month.two-digit-year form.
    EXPECT_EQ(model.cell(1, ColumnKey::Date).text, QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    // The track list lands in the comment of the Errors column, as number, name from the entry and
    // length in brackets.
    EXPECT_EQ(model.cell(1, ColumnKey::Errors).comment, QStringLiteral("01 - A one [69:21]"));
    EXPECT_TRUE(model.albumRow(1).checked);

    w->close();
    ASSERT_TRUE(QTest::qWaitFor([&main] { return main->AudioCdWindow() == nullptr; }, 2000));
    // After the window closes, the first label of the main window's status bar shows how many
    // albums were added.
    EXPECT_EQ(main->findChild<QStatusBar*>(QStringLiteral("UpStatus"))->findChildren<QLabel*>().value(0)->text(),
              QStringLiteral("2"));

    w = open(*main);
    // A reopened window starts with an empty count panel.
    EXPECT_EQ(panels(w).value(3), QStringLiteral(" Добавлено позиций: "));
    ASSERT_TRUE(w->OpenImage(test::writeCueImage(dir.path(), test::audioTracks(2, 10), QStringLiteral("second"))));
    child<QPushButton>(w, "sbAddToGrid")->click();
    // The count continues from the two earlier additions, so the first addition in the new window
    // shows 3.
    EXPECT_EQ(panels(w).value(3), QStringLiteral(" Добавлено позиций: 3"));
    EXPECT_EQ(main->model().cell(2, ColumnKey::Tracks).text, QStringLiteral("2"));
    // Tracks no search has named keep their default names, one line per track.
    EXPECT_EQ(main->model().cell(2, ColumnKey::Errors).comment, QStringLiteral("01 - Track 01 [0:10]\n02 - Track 02 [0:10]"));
}

TEST_F(TfmAddAudioCDTest, FailedLookupIsShownAndLeavesTheWindowUsable)
{
    // A second server that answers the query with HTTP 500.
    test::CddbTestServer failing;
    failing.reply("cddb+query", "Internal Server Error", 500);
    auto main = makeMain();
    TfmAddAudioCD* w = open(*main);
    // The first window is closed so the next one is opened after the port changes.
    w->close();
    EXPECT_TRUE(QTest::qWaitFor([&main] { return main->AudioCdWindow() == nullptr; }, 2000));

    // The server of the settings page counts at the moment the window opens.
    main->findChild<QSpinBox*>(QStringLiteral("edCddbPort"))->setValue(failing.port());
    w = open(*main);
    ASSERT_TRUE(w->OpenImage(test::writeCueImage(dir.path(), test::audioTracks(2, 10))));
    // The catcher is created before the click so it sees the message box raised while the click is
    // handled.
    test::MessageCatcher catcher;
    child<QPushButton>(w, "sbGetAlbum")->click();
    EXPECT_EQ(catcher.count, 1);
    EXPECT_FALSE(catcher.text.isEmpty());
    EXPECT_TRUE(w->isEnabled());
    // Waits long enough for the results timer to run, so any late fill of the list would show up.
    QTest::qWait(1200);
    EXPECT_EQ(child<QListWidget>(w, "lbResults")->count(), 0);
    // Only the failing server was asked, and just once; the fixture's server got no request.
    EXPECT_EQ(failing.requests().size(), 1);
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(TfmAddAudioCDTest, NoDiscAndNoPlayerAreReported)
{
    // The player path names a file that does not exist in the temporary folder.
    auto main = makeMain(dir.filePath(QStringLiteral("no-player")));
    TfmAddAudioCD* w = open(*main);
    // Each button is paired with the warning it must raise when there is no disc or no player.
    const struct {
        const char* button;
        QString text;
    } cases[] = {
        {"sbGetAlbum", QStringLiteral("Не вставлен диск!")},
        {"sbPlay", QStringLiteral("Внешний плеер не найден!\nПроверьте правильность пути к плееру в настройках.")},
    };
    for (const auto& c : cases) {
        test::MessageCatcher catcher;
        child<QPushButton>(w, c.button)->click();
        EXPECT_EQ(catcher.title, QStringLiteral("Внимание!")) << c.button;
        EXPECT_EQ(catcher.text, c.text) << c.button;
    }
    // Neither button sent a lookup to the server.
    EXPECT_EQ(server.requests().size(), 0);
    child<QPushButton>(w, "sbAddToGrid")->click();
    // Adding with no disc leaves the album table empty.
    EXPECT_EQ(main->model().albumCount(), 0);
}

TEST_F(TfmAddAudioCDTest, PlayerGetsTheDiscAsOneArgument)
{
    const QString out = dir.filePath(QStringLiteral("args.txt"));
    const QString player = dir.filePath(QStringLiteral("player.sh"));
    // The script writes its argument count and first argument to a temporary file and then renames
    // it, so the wait below never reads a half-written file.
    test::writeFile(player, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out.toUtf8() + ".tmp' && mv '" + out.toUtf8()
                                + ".tmp' '" + out.toUtf8() + "'\n");
    // The owner execute bit lets the script run as the player.
    QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto main = makeMain(player);
    TfmAddAudioCD* w = open(*main);
    QDir().mkpath(dir.filePath(QStringLiteral("my discs")));
    // A folder name with a space and a disc name with quotes and a dollar sign would split or
    // expand if the path passed through a shell unquoted.
    const QString cue = test::writeCueImage(dir.filePath(QStringLiteral("my discs")), test::audioTracks(1, 10),
                                            QStringLiteral("a \"b\" $c"));
    ASSERT_TRUE(w->OpenImage(cue));
    child<QPushButton>(w, "sbPlay")->click();
    ASSERT_TRUE(QTest::qWaitFor([&out] { return QFile::exists(out); }, 5000));
    // One argument, equal to the cue file's full path.
    EXPECT_EQ(test::readFile(out), "1\n" + cue.toUtf8() + "\n");
}
