/*
 * Drives the main window's album grid through its commands: the popup menu, the side panel
 * buttons, the check commands, clipboard copy, deleting and clearing, writing text to a selection,
 * the value editor, hints, column widths, header sorting, the right mouse button, and jumps to the
 * first and last row. The fixture builds a TfmScaner on a settings file in a temporary folder and
 * finds the view named Grid. fill() appends albums to the window's model, selectRows() selects
 * whole rows, and panel() reads the status bar labels. Tests that send keys or clicks call
 * showActive() first, so the window has focus.
 */
#include "GridCommands.h"
#include "GridModel.h"
#include "GridPopup.h"
#include "HintSwitch.h"
#include "TestFiles.h"
#include "TfmScaner.h"
#include "TfmValue.h"
#include "GuiTestHelpers.h"

#include "table/AlbumTableModel.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Logical column numbers of the model; hiding or moving header sections does not change them.
constexpr int ArtistColumn = static_cast<int>(ColumnKey::Artist1);
constexpr int NoteColumn = static_cast<int>(ColumnKey::Note);
constexpr int TracksColumn = static_cast<int>(ColumnKey::Tracks);

class GridCommandsTest : public ::testing::Test {
protected:
    // A fatal ASSERT in SetUp stops the test before its body runs when the folder or the grid is
    // missing.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        w = std::make_unique<TfmScaner>(LaunchOptions{dir.path() + QStringLiteral("/Settings.ini"), {}});
        grid = w->findChild<QTableView*>(QStringLiteral("Grid"));
        ASSERT_NE(grid, nullptr);
    }

    // Albums "/music/0", ... with the given ARTIST_1/CUE texts, each with an unchecked box.
    void fill(const QStringList& artists)
    {
        QList<AlbumRowUpdate> rows;
        for (int i = 0; i < artists.size(); ++i) {
            AlbumRowUpdate u;
            u.set(ColumnKey::Artist1, artists[i]);
            u.set(ColumnKey::Path, QStringLiteral("/music/%1").arg(i));
            u.set(ColumnKey::Uid, QStringLiteral("UID#%1").arg(i));
            // TRACKS is 8 + i, so row 0 has 8 and row 1 has 9; the sort and value editor tests
            // rely on these values.
            u.set(ColumnKey::Tracks, QString::number(8 + i));
            u.checkBox = false;
            rows.append(u);
        }
        w->model().appendAlbums(rows);
    }

    void showActive()
    {
        w->show();
        w->activateWindow();
        // Shortcuts and focus checks need the window to be the active one, and the test stops if
        // it never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    void selectRows(int top, int bottom)
    {
        // The selection spans columns 0 to ColumnCount - 1, so the rows count as whole rows. The
        // current index moves to the top row's ARTIST_1 cell with NoUpdate, leaving that selection
        // as it is.
        const QItemSelection rows(w->model().index(top, 0), w->model().index(bottom, ColumnCount - 1));
        grid->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
        grid->selectionModel()->setCurrentIndex(w->model().index(top, ArtistColumn), QItemSelectionModel::NoUpdate);
    }

    // Viewport point at a cell's centre, for mouse events on the grid.
    QPoint cellCentre(int row, int column) const { return grid->visualRect(w->model().index(row, column)).center(); }

    // Text of the i-th QLabel under the UpStatus bar, in findChildren order. The tests read 0 as
    // the album count, 1 as the current row number and 2 as the current album's path.
    QString panel(int i) const { return w->findChild<QStatusBar*>(QStringLiteral("UpStatus"))->findChildren<QLabel*>()[i]->text(); }

    template <typename T>
    T* child(const char* name) const
    {
        return test::child<T>(*w, name);
    }

    QTemporaryDir dir;
    std::unique_ptr<TfmScaner> w;
    QTableView* grid = nullptr;
};

} // namespace

// Actions are listed in order with separators as "-"; the shortcut is padded with spaces inside
// each caption, so the spacing is compared exactly.
TEST_F(GridCommandsTest, PopupMenuItemsCaptionsAndSeparators)
{
    QMenu* menu = w->popup().menu();
    EXPECT_EQ(menu->objectName(), QStringLiteral("GridNormalPopup"));
    QStringList items;
    for (const QAction* a : menu->actions())
        items.append(a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
    const QStringList expected{
        QStringLiteral("mUpdateSelPos=Обновить выделенные позиции                        [F6]"),
        QStringLiteral("mUpdateSelPosWithList=Обновить со списком треков                             [F7]"),
        QStringLiteral("-"),
        QStringLiteral("N5=Выделить все                                                [Ctrl+A]"),
        QStringLiteral("mCopy=Копировать выделенное в буфер обмена  [Ctrl+C]"),
        QStringLiteral("-"),
        QStringLiteral("mSelAllAlb=Отметить все альбомы"),
        QStringLiteral("mUnSelAllAlb=Снять отметку всех альбомов"),
        QStringLiteral("mCheckAlb=Отметить выделенные альбомы"),
        QStringLiteral("mUnCheckAlb=Снять отметку с выделенных альбомов"),
        QStringLiteral("-"),
        QStringLiteral("mGridClear=Очистить таблицу                                         [Ctrl+R]"),
        QStringLiteral("mDelRows=Удалить выделенные строки                    [Ctrl+Del]"),
        QStringLiteral("-"),
        QStringLiteral("mWidthCols=Ширина колонок"),
        QStringLiteral("mShowHideRigthPanel=Боковая панель                                              [Ctrl+B]"),
    };
    EXPECT_EQ(items, expected);
}

// Each side panel control is found by object name and its tooltip is compared. Then Ctrl+B and the
// mShowHideRigthPanel action each toggle both the chbRightPanel box and the RightPanel widget, and
// Escape hides the window.
TEST_F(GridCommandsTest, SidePanelButtonsHintsAndToggle)
{
    const std::pair<const char*, const char*> hints[] = {
        {"btRemoveCols", "Удалить выделенные строки [Ctrl+Del]"},
        {"btCopy2ClpBrd", "Копировать выделенное в буфер [Ctrl+C]"},
        {"btCheckAll", "Отметить все флажки"},
        {"btUnCheckAll", "Снять все флажки"},
        {"btCHBInvert", "Инвертировать флажки"},
        {"btColsResize", "Сдвинуть / расширить колонки"},
        {"btScrollUp", "В начало таблицы [Home]"},
        {"btScrollDown", "В конец таблицы [End]"},
        {"btSetText", "Записать текст в выделенные ячейки"},
        {"btReset", "Очистить таблицу [Ctrl+R]"},
        {"chbRightPanel", "Вкл / выкл боковую панель"},
    };
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(child<QWidget>(name)->toolTip(), QString::fromUtf8(hint)) << name;

    showActive();
    QWidget* panel = child<QWidget>("RightPanel");
    auto* box = child<QCheckBox>("chbRightPanel");
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(panel->isVisible());
    QTest::keyClick(w.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(panel->isVisible());
    w->popup().action("mShowHideRigthPanel")->trigger();
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(panel->isVisible());

    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(GridCommandsTest, CheckCommandsFromPanelAndMenu)
{
    // Rows a, b and c start with unchecked boxes.
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    auto checks = [this] {
        QString out;
        for (int r = 0; r < w->model().albumCount(); ++r)
            out += w->model().albumRow(r).checked ? u'x' : u'.';
        return out;
    };
    child<QToolButton>("btCheckAll")->click();
    EXPECT_EQ(checks(), QStringLiteral("xxx"));
    selectRows(1, 3); // down to the trailing row
    // Rows 1..3 clip to album rows 1 and 2, which gives "x..".
    w->popup().action("mUnCheckAlb")->trigger();
    EXPECT_EQ(checks(), QStringLiteral("x.."));
    child<QToolButton>("btCHBInvert")->click();
    EXPECT_EQ(checks(), QStringLiteral(".xx"));
    // A selection of only the trailing row gives no album rows, so mCheckAlb leaves ".xx" as it
    // was.
    selectRows(3, 3);
    w->popup().action("mCheckAlb")->trigger();
    EXPECT_EQ(checks(), QStringLiteral(".xx"));
    w->popup().action("mUnSelAllAlb")->trigger();
    EXPECT_EQ(checks(), QStringLiteral("..."));
}

TEST_F(GridCommandsTest, CtrlCCopiesTheSelectionAsSpreadsheetText)
{
    fill({QStringLiteral("Tab\there"), QStringLiteral("plain")});
    QHeaderView* header = grid->horizontalHeader();
    // Only the shown columns travel, in their shown order; ERRORS and "#" are not part of a selection.
    for (int c = 2; c < ColumnCount; ++c)
        header->setSectionHidden(c, c != ArtistColumn && c != TracksColumn && c != static_cast<int>(ColumnKey::Path));
    // TRACKS moves to visual position 2, the first after columns 0 and 1, so each copied line
    // leads with it, followed by ARTIST_1 and PATH.
    header->moveSection(header->visualIndex(TracksColumn), 2);
    showActive();
    // Rows 0..2 include the trailing row 2, yet the copied text has only two lines, and the artist
    // with a tab is quoted.
    selectRows(0, 2);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("8\t\"Tab\there\"\t/music/0\n9\tplain\t/music/1\n"));
}

TEST_F(GridCommandsTest, DeleteAndClearKeepCountsAndHeaderInStep)
{
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // Row 3, the last album, holds the only ERRORS text, so the header alert is on and must turn
    // off once that row is deleted.
    w->model().setCellText(3, ColumnKey::Errors, QStringLiteral("G"));
    w->model().UpdateErrorsHeader();
    showActive();

    selectRows(2, 4); // the trailing row is part of the selection
    grid->setFocus();
    // Ctrl+Delete on rows 2..4 removes albums 2 and 3 only: two albums and the trailing row
    // remain, the count panel shows 2, and the current index leaves the trailing row.
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(w->AlbumCount(), 2);
    EXPECT_EQ(w->model().rowCount(), 3);
    EXPECT_EQ(panel(0), QStringLiteral("2"));
    EXPECT_FALSE(w->model().headerData(0, Qt::Horizontal, AlbumTableModel::ErrorsAlertRole).toBool());
    EXPECT_LT(grid->currentIndex().row(), 2); // off the trailing row

    test::MessageCatcher question; // closes the box without a No
    // Ctrl+R asks once; because the answer is not No, every album goes and the three status panels
    // return to their empty texts.
    QTest::keyClick(w.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(question.count, 1);
    EXPECT_EQ(question.title, QStringLiteral("Запрос"));
    EXPECT_EQ(question.text, QStringLiteral("Очистить таблицу?"));
    EXPECT_EQ(w->AlbumCount(), 0);
    EXPECT_EQ(panel(0), QStringLiteral("0"));
    EXPECT_EQ(panel(1), QStringLiteral("0"));
    EXPECT_EQ(panel(2), QStringLiteral("Альбом не выбран..."));

    test::MessageCatcher none;
    w->commands().clearTable(); // nothing to clear: no question
    // The short wait gives a posted question time to appear before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(none.count, 0);
}

// With only row 0 selected, btSetText asks for a text and writes it trimmed into row 0's ARTIST_1
// and TRACKS. ERRORS, PATH and UID keep their texts, and row 1 is untouched.
TEST_F(GridCommandsTest, SetTextSparesFixedColumnsUidAndPath)
{
    fill({QStringLiteral("a"), QStringLiteral("b")});
    w->model().setCellText(0, ColumnKey::Errors, QStringLiteral("G"));
    selectRows(0, 0);
    QString title;
    QString prompt;
    // click() stays inside the modal dialog until it closes, so the answer is given by a timer
    // that fires in the dialog's event loop.
    QTimer::singleShot(50, [&] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            prompt = dialog->labelText();
            // Spaces around the answer are dropped before writing, so "  x  " becomes "x".
            dialog->setTextValue(QStringLiteral("  x  "));
            dialog->accept();
        }
    });
    child<QToolButton>("btSetText")->click();
    EXPECT_EQ(title, QStringLiteral("Введите текст"));
    EXPECT_EQ(prompt, QStringLiteral("Текст запишется во ВСЕ выделенные ячейки"));
    const AlbumTableModel& m = w->model();
    EXPECT_EQ(m.cell(0, ColumnKey::Artist1).text, QStringLiteral("x"));
    EXPECT_EQ(m.cell(0, ColumnKey::Tracks).text, QStringLiteral("x"));
    EXPECT_EQ(m.cell(0, ColumnKey::Errors).text, QStringLiteral("G"));
    EXPECT_EQ(m.cell(0, ColumnKey::Path).text, QStringLiteral("/music/0"));
    EXPECT_EQ(m.cell(0, ColumnKey::Uid).text, QStringLiteral("UID#0"));
    EXPECT_EQ(m.cell(1, ColumnKey::Artist1).text, QStringLiteral("b"));
}

// Double-clicking a cell opens one TfmValue editor, kept on top, which shows the album's PATH and
// the cell's text. OK writes the trimmed value into the cell that is current when OK is pressed,
// not the one the editor opened on. Here that is row 1 NOTE, while row 0 ARTIST_1 stays "a".
TEST_F(GridCommandsTest, ValueEditorWritesIntoTheCellCurrentAtOk)
{
    fill({QStringLiteral("a"), QStringLiteral("b")});
    showActive();
    // The single click makes the cell current, then the double click opens the editor on it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, ArtistColumn));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(0, ArtistColumn));
    TfmValue* editor = w->commands().valueEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Редактор значения"));
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(editor->findChild<QLineEdit*>(QStringLiteral("edtValuePath"))->text(), QStringLiteral("/music/0"));
    auto* value = editor->findChild<QLineEdit*>(QStringLiteral("edValueCell"));
    EXPECT_EQ(value->text(), QStringLiteral("a"));

    value->setText(QStringLiteral("  Edited  "));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, NoteColumn));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
    EXPECT_EQ(w->model().cell(1, ColumnKey::Note).text, QStringLiteral("Edited"));
    EXPECT_EQ(w->model().cell(0, ColumnKey::Artist1).text, QStringLiteral("a"));
    EXPECT_TRUE(editor->isVisible()); // stays open

    // One editor at a time; not for PATH.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, TracksColumn));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(1, TracksColumn));
    EXPECT_EQ(w->commands().valueEditor(), editor);
    // Row 1's TRACKS is 8 + 1 from fill(), now shown in the same editor.
    EXPECT_EQ(value->text(), QStringLiteral("9"));
    // Opening the editor on a PATH cell is refused, so the editor keeps showing 9.
    w->commands().openValueEditor(w->model().index(0, static_cast<int>(ColumnKey::Path)));
    EXPECT_EQ(value->text(), QStringLiteral("9"));

    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("btClose")), Qt::LeftButton);
    // Deferred deletion events are flushed so that valueEditor() sees the closed editor gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->commands().valueEditor(), nullptr);
}

// Column 0's header tooltip lists the ERRORS letters one per line, and column 1's names the check
// column. An album cell's tooltip is its own text. HintSwitch::allows() decides per widget:
// cbTableHints governs the grid viewport and GridFixed's header, and cbHints governs other widgets
// such as btRunScan.
TEST_F(GridCommandsTest, HeaderAndCellHintsFollowTheirSwitches)
{
    fill({QStringLiteral("A long artist name")});
    const QAbstractItemModel& m = w->model();
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("F - Имя папки альбома\n\rT - Некорректные имена треков\n\rN - Нумерация\n\r"
                             "V1 - Содержимое v1/CUE\n\rV2 - Содержимое v2/++\n\rM - Mix или Various\n\r"
                             "B - Битрейт\n\rG - Генератор\n\rE - Некорректные / повреждённые файлы\n\r"
                             "\u0421 - Неверное имя образа в CUE-файле"));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Выбор альбомов"));
    EXPECT_EQ(m.data(m.index(0, ArtistColumn), Qt::ToolTipRole).toString(), QStringLiteral("A long artist name"));

    HintSwitch& hints = w->hints();
    auto* button = child<QWidget>("btRunScan");
    auto* fixedHeader = child<QTableView>("GridFixed")->horizontalHeader()->viewport();
    EXPECT_TRUE(hints.allows(button));
    EXPECT_TRUE(hints.allows(grid->viewport()));

    // Each click toggles its box; this first click turns the table hints off.
    child<QCheckBox>("cbTableHints")->click();
    EXPECT_TRUE(hints.allows(button));
    EXPECT_FALSE(hints.allows(grid->viewport()));
    EXPECT_FALSE(hints.allows(fixedHeader));

    child<QCheckBox>("cbHints")->click();
    child<QCheckBox>("cbTableHints")->click();
    EXPECT_FALSE(hints.allows(button));
    EXPECT_TRUE(hints.allows(grid->viewport()));
}

// The first click sets the check column to 20 pixels, ERRORS to 80 and every other column to the
// viewport width divided by ColumnCount. The second click fits the columns to their contents,
// which makes the long artist column wider than that share.
TEST_F(GridCommandsTest, ColumnWidthCommandAlternates)
{
    fill({QStringLiteral("An artist name much wider than eighty pixels, and then some")});
    showActive();
    QHeaderView* header = grid->horizontalHeader();
    auto* button = child<QToolButton>("btColsResize");

    button->click();
    const int equal = grid->viewport()->width() / ColumnCount;
    EXPECT_EQ(header->sectionSize(static_cast<int>(ColumnKey::Check)), 20);
    EXPECT_EQ(header->sectionSize(static_cast<int>(ColumnKey::Errors)), 80);
    EXPECT_EQ(header->sectionSize(NoteColumn), equal);
    EXPECT_EQ(header->sectionSize(ArtistColumn), equal);

    button->click();
    EXPECT_GT(header->sectionSize(ArtistColumn), equal);
    const int fitted = header->sectionSize(ArtistColumn);
    grid->resizeColumnToContents(ArtistColumn);
    EXPECT_EQ(fitted, header->sectionSize(ArtistColumn) + 2); // the contents and 2 pixels of padding
}

TEST_F(GridCommandsTest, HeaderClicksSortAndReverseWithTheCurrentRowFollowing)
{
    // The tracks are b 8, c 9 and a 100, after row 2's 10 is overwritten.
    fill({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")});
    w->model().setCellText(2, ColumnKey::Tracks, QStringLiteral("100"));
    showActive();
    selectRows(0, 0); // "b", 8 tracks
    QHeaderView* header = grid->horizontalHeader();
    // A point 5 pixels into the TRACKS section, halfway down the header.
    const QPoint tracks(header->sectionViewportPosition(TracksColumn) + 5, header->height() / 2);

    // The first click sorts TRACKS ascending by value, so 8 stays first and 100 last. The second
    // click reverses the order, and row "b" stays current and alone selected, with its new 1-based
    // row shown in panel 1.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, tracks);
    EXPECT_EQ(w->model().cell(0, ColumnKey::Tracks).text, QStringLiteral("8"));
    EXPECT_EQ(w->model().cell(2, ColumnKey::Tracks).text, QStringLiteral("100"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, tracks);
    EXPECT_EQ(w->model().cell(0, ColumnKey::Tracks).text, QStringLiteral("100"));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(w->model().cell(grid->currentIndex().row(), ColumnKey::Artist1).text, QStringLiteral("b"));
    EXPECT_EQ(panel(1), QString::number(grid->currentIndex().row() + 1));
    EXPECT_EQ(grid->selectionModel()->selectedRows(), QModelIndexList{w->model().index(grid->currentIndex().row(), 0)});
    EXPECT_EQ(w->model().rowCount(), 4);

    // The header of the fixed columns sorts the same table.
    QHeaderView* fixedHeader = w->findChild<QTableView*>(QStringLiteral("GridFixed"))->horizontalHeader();
    w->model().setCellText(2, ColumnKey::Errors, QStringLiteral("N"));
    // Clicking ERRORS in GridFixed's header sorts the shared model with blanks last, so the only
    // "N" rises to row 0 and the main header's indicator moves to section 0.
    QTest::mouseClick(fixedHeader->viewport(), Qt::LeftButton, {}, QPoint(5, fixedHeader->height() / 2));
    EXPECT_EQ(w->model().cell(0, ColumnKey::Errors).text, QStringLiteral("N"));
    EXPECT_EQ(header->sortIndicatorSection(), 0);
}

TEST_F(GridCommandsTest, RightButtonAttachesThePopupOnAlbumCellsOnly)
{
    showActive();
    QHeaderView* header = grid->horizontalHeader();
    // Empty table: the column under the pointer is selected, no popup.
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, QPoint(header->sectionViewportPosition(NoteColumn) + 5, 5));
    EXPECT_FALSE(w->popup().isAttached());
    EXPECT_TRUE(grid->selectionModel()->isSelected(w->model().index(0, NoteColumn)));

    fill({QStringLiteral("a"), QStringLiteral("b")});
    // On an album cell the popup is attached; the menu is closed again before the next press.
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cellCentre(1, ArtistColumn));
    EXPECT_TRUE(w->popup().isAttached());
    w->popup().menu()->close();

    // A right press on the header selects the NOTE column, row 1 included, leaves ARTIST_1
    // unselected and attaches no popup.
    QTest::mousePress(header->viewport(), Qt::RightButton, {}, QPoint(header->sectionViewportPosition(NoteColumn) + 5, 5));
    EXPECT_FALSE(w->popup().isAttached());
    EXPECT_TRUE(grid->selectionModel()->isSelected(w->model().index(1, NoteColumn)));
    EXPECT_FALSE(grid->selectionModel()->isSelected(w->model().index(1, ArtistColumn)));
}

// btScrollDown on an empty table leaves no current index. With 100 albums it makes row 99, the
// last album, current and selected, keeps the trailing row 100 in view and focuses the grid.
// btScrollUp returns to row 0 at the top, and the panels show row 1 and its PATH.
TEST_F(GridCommandsTest, FirstAndLastRowCommands)
{
    QStringList many;
    for (int i = 0; i < 100; ++i)
        many.append(QString::number(i));
    child<QToolButton>("btScrollDown")->click(); // empty: nothing
    EXPECT_FALSE(grid->currentIndex().isValid());
    fill(many);
    showActive();
    child<QToolButton>("btScrollDown")->click();
    EXPECT_EQ(grid->currentIndex().row(), 99);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(99));
    EXPECT_TRUE(grid->viewport()->rect().intersects(grid->visualRect(w->model().index(100, 2))));
    EXPECT_TRUE(grid->hasFocus());
    child<QToolButton>("btScrollUp")->click();
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->rowAt(0), 0);
    EXPECT_EQ(panel(1), QStringLiteral("1"));
    EXPECT_EQ(panel(2), QStringLiteral("/music/0"));
}
