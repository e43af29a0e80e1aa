/*
 * Checks the export window built over a small album table: how it fills its rows from the chosen
 * artist and genre sources, edits and reformats cells, saves to files and keeps its settings
 * across reopening. A fixture writes a settings file and two albums, one checked with a path
 * artist and one unchecked without; tests open the window on them directly. A helper answers
 * message boxes from a timer so modal prompts raised during a call do not block the test. The last
 * two tests open the export window from the main window to check how the two windows hide, show
 * and close together.
 */
#include "GuiTestHelpers.h"
#include "TestFiles.h"

#include "HintSwitch.h"
#include "TfmExport.h"
#include "TfmValue.h"
#include "TfmScaner.h"
#include "export/ExportTableModel.h"
#include "io/AnsiCodec.h"
#include "table/AlbumTableModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kelvaro;
using test::child;

namespace {

// Answers every message box that opens while it lives with `answer` and keeps their texts.
class MessageAnswers {
public:
    // Polling starts in the constructor, so the object must exist before the call that opens a
    // box; the box's own modal event loop then runs the timer.
    explicit MessageAnswers(QMessageBox::StandardButton answer)
        : m_answer(answer)
    {
        poll();
    }
    QStringList texts;

private:
    void poll()
    {
        // The timer fires each 10 ms; tying it to m_context drops the pending shot when this
        // object is destroyed, which ends the chain.
        QTimer::singleShot(10, &m_context, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                // A box without the requested button is accepted, so an unexpected prompt never
                // hangs the test.
                if (QAbstractButton* b = box->button(m_answer))
                    b->click();
                else
                    box->accept();
            }
            poll();
        });
    }
    QMessageBox::StandardButton m_answer;
    QObject m_context;
};

// Two albums in a fresh table, with a settings file that only turns off the Execute option.
struct ExportFixture {
    QTemporaryDir dir;
    // Declared after dir so dir exists when the path is built.
    QString settings = dir.filePath("Settings.ini");
    AlbumTableModel albums;

    ExportFixture()
    {
        test::writeFile(settings, "[Export]\r\nExecute=0\r\n");
        // The first album has a path artist and a track comment and is checked; the second has a
        // blank path artist, genre MIX and is unchecked.
        addAlbum("/m/Kino", "Кино", "Kino v2", "Rock", "01 - Группа крови", true);
        addAlbum("/m/Aria", "", "Aria v2", "MIX", "01 - Герой", false);
    }

    void addAlbum(const QString& path, const QString& artistPath, const QString& artist2, const QString& genre2,
                  const QString& hint, bool checked)
    {
        AlbumRowUpdate u;
        u.set(ColumnKey::Path, path);
        u.set(ColumnKey::ArtistPath, artistPath);
        u.set(ColumnKey::Artist2, artist2);
        u.set(ColumnKey::Artist1, "v1 artist");
        u.set(ColumnKey::Genre2, genre2);
        u.set(ColumnKey::Genre1, "Genre 1");
        u.set(ColumnKey::Uid, "UID#" + path);
        u.errorsHint = hint;
        u.checkBox = checked;
        albums.appendAlbums({u});
    }

    // The window takes the table, the settings file and the temporary folder as its default place,
    // with no parent.
    std::unique_ptr<TfmExport> open() { return std::make_unique<TfmExport>(albums, settings, dir.path(), nullptr); }
};


QString text(const TfmExport& w, int row, ExportColumn column)
{
    return w.model().cell(row, column).text;
}

} // namespace

TEST(TfmExport, FillsFromTheChosenSourcesWithCommentsOfCheckedAlbumsOnly)
{
    ExportFixture f;
    auto w = f.open();
    EXPECT_EQ(w->windowTitle(), "Экспорт");
    // Two albums plus one trailing empty row.
    ASSERT_EQ(w->model().rowCount(), 3);
    // Defaults: "Комбинировать" for both.
    EXPECT_EQ(text(*w, 0, ExportColumn::Artist), "Кино");
    // With combining, a blank path artist falls back to Artist2.
    EXPECT_EQ(text(*w, 1, ExportColumn::Artist), "Aria v2");
    EXPECT_EQ(text(*w, 0, ExportColumn::Genre), "Rock");
    // With combining, genre MIX falls back to Genre1, while a plain Rock is kept.
    EXPECT_EQ(text(*w, 1, ExportColumn::Genre), "Genre 1");
    EXPECT_EQ(w->model().cell(0, ExportColumn::Album).comment, "01 - Группа крови");
    // Only the checked album brings its track comment.
    EXPECT_EQ(w->model().cell(1, ExportColumn::Album).comment, "");

    child<QRadioButton>(*w, "rbMain2")->click();
    child<QRadioButton>(*w, "rbGenre0")->click();
    // Clicking the radio buttons alone is not checked here; the refill is run directly to apply
    // them.
    w->FillExportTable();
    EXPECT_EQ(text(*w, 0, ExportColumn::Artist), "v1 artist");
    EXPECT_EQ(text(*w, 1, ExportColumn::Genre), "MIX");
}

TEST(TfmExport, RefillAsksAndNoKeepsTheEdits)
{
    ExportFixture f;
    auto w = f.open();
    // An edit the refill prompt must guard.
    w->model().writeCell(w->model().index(0, static_cast<int>(ExportColumn::Artist)), "edited");
    {
        // Answering No leaves the table as it is.
        MessageAnswers answers(QMessageBox::No);
        child<QToolButton>(*w, "btUpdate")->click();
        EXPECT_EQ(answers.texts, QStringList{" Обновить содержимое таблицы?"});
    }
    EXPECT_EQ(text(*w, 0, ExportColumn::Artist), "edited");
    {
        MessageAnswers answers(QMessageBox::Yes);
        // Answering Yes rebuilds the rows from the albums and drops the edit.
        child<QToolButton>(*w, "btUpdate")->click();
    }
    EXPECT_EQ(text(*w, 0, ExportColumn::Artist), "Кино");
}

TEST(TfmExport, SetTextAndCaseChangeLeaveUidAndWritePath)
{
    ExportFixture f;
    auto w = f.open();
    auto* grid = child<QTableView>(*w, "GridExp");
    grid->selectAll();
    // Every selected cell takes the text except the Uid column.
    w->WriteTextInSelection("part ii");
    EXPECT_EQ(text(*w, 0, ExportColumn::Path), "part ii");
    EXPECT_EQ(text(*w, 1, ExportColumn::Artist), "part ii");
    EXPECT_EQ(text(*w, 0, ExportColumn::Uid), "UID#/m/Kino");
    child<QToolButton>(*w, "btFormat")->click(); // "Aa Aa" with the Roman repair by default
    // The Roman repair turns the ii in part ii into II.
    EXPECT_EQ(text(*w, 1, ExportColumn::Date), "Part II");
    EXPECT_EQ(text(*w, 1, ExportColumn::Uid), "UID#/m/Aria");
    EXPECT_EQ(w->model().rowCount(), 3); // the trailing row stays empty and in place
    EXPECT_EQ(w->model().data(w->model().index(2, 0), Qt::DisplayRole), QVariant());

    // Double-click opens the value editor on the cell; its OK writes the current cell.
    const QModelIndex uid = w->model().index(1, static_cast<int>(ExportColumn::Uid));
    grid->setCurrentIndex(uid);
    // The signal is emitted directly so no real double-click is needed to open the editor.
    Q_EMIT grid->doubleClicked(uid);
    auto* editor = w->findChild<TfmValue*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->value(), "UID#/m/Aria");
    child<QLineEdit>(*editor, "edValueCell")->setText("UID#edited");
    child<QPushButton>(*editor, "btOK")->click();
    EXPECT_EQ(text(*w, 1, ExportColumn::Uid), "UID#edited");

    grid->clearSelection();
    grid->selectRow(0);
    // Removes the selected first row, leaving the former second row on top.
    child<QToolButton>(*w, "btRemoveCols")->click();
    ASSERT_EQ(w->model().dataRowCount(), 1);
    EXPECT_EQ(text(*w, 0, ExportColumn::Uid), "UID#edited");
}

TEST(TfmExport, HiddenGenreIsNotSavedAndNamesFollowTheFilter)
{
    ExportFixture f;
    auto w = f.open();
    // Unticking the box hides the genre column, and the saved file then has no genre column.
    child<QCheckBox>(*w, "chbGenre")->click();
    EXPECT_TRUE(child<QTableView>(*w, "GridExp")->isColumnHidden(static_cast<int>(ExportColumn::Genre)));
    {
        MessageAnswers answers(QMessageBox::Ok);
        // Filter 2 on a name with no extension adds .csv.
        EXPECT_EQ(w->SaveTo(f.dir.filePath("list"), 2), ExportOutcome::Saved);
        EXPECT_EQ(answers.texts, QStringList{"Результат успешно сохранён!"});
    }
    // The file is read back through the ANSI codec it was written with.
    const QString csv = AnsiCodec::decode(test::readFile(f.dir.filePath("list.csv")));
    EXPECT_TRUE(csv.startsWith("DISC ID,DATE,ARTIST,ALBUM,YEAR,MEDIA,")) << csv.left(60).toStdString();
    {
        MessageAnswers answers(QMessageBox::Ok);
        // An extension already present is kept in any letter case, so no second one is added.
        EXPECT_EQ(w->SaveTo(f.dir.filePath("list.TXT"), 4), ExportOutcome::Saved);
    }
    EXPECT_TRUE(QFileInfo(f.dir.filePath("list.TXT")).isFile());
    EXPECT_FALSE(QFileInfo(f.dir.filePath("list.TXT.txt")).exists());

    // A folder with the target's name makes the write fail, which is reported as in use followed
    // by the general error.
    QDir(f.dir.path()).mkdir("taken.html");
    MessageAnswers answers(QMessageBox::Ok);
    EXPECT_EQ(w->SaveTo(f.dir.filePath("taken.html"), 3), ExportOutcome::InUse);
    EXPECT_EQ(answers.texts, (QStringList{"Файл используется другим приложением, запись невозможна!",
                                          "Ошибка при сохранении результата!"}));
}

TEST(TfmExport, SettingsSurviveAReopen)
{
    ExportFixture f;
    {
        auto w = f.open();
        child<QCheckBox>(*w, "chbGenre")->click();
        child<QRadioButton>(*w, "rbMain1")->click();
        child<QLineEdit>(*w, "edTitle")->setText("Мой список");
        QHeaderView* header = child<QTableView>(*w, "GridExp")->horizontalHeader();
        header->moveSection(header->visualIndex(static_cast<int>(ExportColumn::Path)), 0);
        MessageAnswers answers(QMessageBox::Ok);
        // The window is destroyed at the end of this block, after the save, so the settings are on
        // disk before the reopen.
        w->SaveTo(f.dir.filePath("out.doc"), 5);
    }
    auto w = f.open();
    EXPECT_FALSE(child<QCheckBox>(*w, "chbGenre")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*w, "rbMain1")->isChecked());
    EXPECT_EQ(child<QLineEdit>(*w, "edTitle")->text(), "Мой список");
    const ExportSettings s = w->CurrentSettings();
    // The moved path column is first in the stored order and heads the header row of the grid.
    EXPECT_EQ(s.columnOrder.first(), "PATH");
    EXPECT_EQ(s.lastPathToExport, f.dir.filePath("out.doc"));
    EXPECT_EQ(w->CurrentGrid().rows[0][0].text, "PATH");
    // The restored rbMain1 choice takes the artist from Artist2.
    EXPECT_EQ(text(*w, 0, ExportColumn::Artist), "Kino v2");
}

TEST(TfmExport, MainWindowHidesWhileExportIsOpen)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("Settings.ini");
    TfmScaner main(LaunchOptions{settings, {}});
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Turns the table hints off so the export window can be checked to inherit that choice.
    child<QCheckBox>(main, "cbTableHints")->click(); // "Показ хинтов для таблицы" off
    // Ctrl+S in the main window opens the export window.
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    ASSERT_NE(main.exportWindow(), nullptr);
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(main.exportWindow()->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.exportWindow()));
    // The table hint setting follows the main window, while control hints keep their default on.
    EXPECT_FALSE(main.exportWindow()->hints().tableHints());
    EXPECT_TRUE(main.exportWindow()->hints().controlHints());
    main.exportWindow()->close();
    QApplication::processEvents();
    // The window is deleted later, so posted deletes are flushed before checking the pointer.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.exportWindow(), nullptr);
    EXPECT_TRUE(main.isVisible());
}

// The program can end (session end, SIGTERM, the last window's close) while the export window is
// open: the main window goes down without the export window calling back into it.
TEST(TfmExport, MainWindowClosesWhileExportIsOpen)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("Settings.ini");
    auto main = std::make_unique<TfmScaner>(LaunchOptions{settings, {}});
    // The export window is opened without showing the main window.
    main->btExportClick();
    ASSERT_NE(main->exportWindow(), nullptr);
    // Destroying the main window with the export window still open must not crash.
    main.reset();
    // The settings file has content, so the main window saved them while going down.
    EXPECT_TRUE(QFileInfo(settings).size() > 0);
}
