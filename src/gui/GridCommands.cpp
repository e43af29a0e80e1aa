/*
 * Carries out the album table's window commands on the table view and its model: checks, deleting
 * and clearing rows, copying, writing text into cells, column sizing, moving to the first or last
 * row, and the value editor. It also keeps three status labels in step: panel 0 shows the album
 * count, panel 1 the current row counted from 1, and panel 2 the current album's path. Row indexes
 * below albumCount() are albums. The row at albumCount() is the model's trailing empty row, which
 * several commands leave out.
 */
#include "GridCommands.h"

#include "BusyTable.h"
#include "TableSelection.h"
#include "TfmValue.h"

#include "io/Paths.h"
#include "table/AlbumTableModel.h"
#include "table/ClipboardText.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTableView>

namespace kelvaro {

namespace {

constexpr int ErrorsColumn = static_cast<int>(ColumnKey::Errors);
constexpr int CheckColumn = static_cast<int>(ColumnKey::Check);
constexpr int PathColumn = static_cast<int>(ColumnKey::Path);
constexpr int UidColumn = static_cast<int>(ColumnKey::Uid);
} // namespace

GridCommands::GridCommands(QWidget* window, QTableView* grid, AlbumTableModel* model, std::array<QLabel*, 3> panels)
    : QObject(window)
    , m_window(window)
    , m_grid(grid)
    , m_model(model)
    , m_panels(panels)
{
}

int GridCommands::albumCount() const
{
    return m_model->albumCount();
}

std::optional<RowRun> GridCommands::selectedAlbums() const
{
    return SelectedDataRows(*m_grid, albumCount());
}

CellBlock GridCommands::selectedBlock() const
{
    return SelectedCellBlock(*m_grid, albumCount(), {ErrorsColumn, CheckColumn});
}

void GridCommands::checkAll(bool checked)
{
    m_model->setAllChecked(checked);
}

void GridCommands::invertChecks()
{
    m_model->invertChecks();
}

void GridCommands::checkSelected(bool checked)
{
    if (const auto rows = selectedAlbums())
        m_model->setRunChecked(*rows, checked);
}

void GridCommands::selectAll()
{
    // Every row, the trailing empty one included.
    m_grid->selectAll();
}

void GridCommands::deleteSelectedRows()
{
    if (albumCount() == 0)
        return;
    BusyTable busy(m_grid);
    const auto rows = selectedAlbums();
    // The sideways scroll position is saved here and restored at the end, after the scrollTo
    // below.
    const int left = m_grid->horizontalScrollBar()->value();
    if (rows)
        m_model->removeRun(*rows);
    showAlbumCount(albumCount());

    QModelIndex current = m_grid->currentIndex();
    // A current cell on the trailing row moves up to the new last album without changing the
    // selection. With 4 albums left and the current row at 4, it moves to row 3 and panel 1 shows
    // 4.
    if (current.isValid() && current.row() == albumCount() && albumCount() > 0) {
        current = m_model->index(current.row() - 1, current.column());
        m_grid->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    const int currentRow = current.isValid() ? current.row() : 0;
    // Row numbers count from 1; on an empty table the current row is the trailing one, shown as 0.
    m_panels[1]->setText(QString::number(albumCount() == 0 ? 0 : currentRow + 1));
    // Scrolls to where the removed run began, provided an album now sits there.
    if (rows && rows->first < albumCount())
        m_grid->scrollTo(m_model->index(rows->first, CheckColumn));
    m_grid->horizontalScrollBar()->setValue(left);
    m_model->UpdateErrorsHeader();
}

void GridCommands::clearTable()
{
    // An empty table is cleared without asking.
    if (albumCount() > 0) {
        const auto answer = QMessageBox::question(m_window, tr("Запрос"), tr("Очистить таблицу?"),
                                                  QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::No)
            return;
    }
    m_model->removeAllRows();
    m_model->UpdateErrorsHeader();
    showAlbumCount(0);
    m_panels[1]->setText(QString::number(0));
    m_currentAlbumPath.clear();
    showAlbumPath(m_currentAlbumPath);
}

void GridCommands::copySelection()
{
    const CellBlock block = selectedBlock();
    if (block.isEmpty())
        return;
    QApplication::clipboard()->setText(ClipboardText(*m_model, block));
}

void GridCommands::setTextInSelection()
{
    if (albumCount() == 0)
        return;
    bool ok = false;
    const QString text = QInputDialog::getText(m_window, tr("Введите текст"), tr("Текст запишется во ВСЕ выделенные ячейки"),
                                               QLineEdit::Normal, QString(), &ok);
    if (ok)
        writeTextInSelection(text.trimmed());
}

void GridCommands::writeTextInSelection(const QString& text)
{
    const CellBlock block = selectedBlock();
    if (block.isEmpty())
        return;
    BusyTable busy(m_grid);
    // The Uid and Path columns of the block keep their text.
    m_model->setTextInBlock(block, text, {UidColumn, PathColumn});
}

void GridCommands::goToFirstRow()
{
    m_grid->scrollToTop();
    // On an empty table, row 0 is the trailing row, and that row gets selected.
    m_grid->selectRow(0);
    m_grid->setFocus();
}

void GridCommands::goToLastRow()
{
    if (albumCount() == 0)
        return;
    // The last album row lands at the bottom with the trailing empty row below it.
    m_grid->scrollToBottom();
    m_grid->selectRow(albumCount() - 1);
    m_grid->setFocus();
}

void GridCommands::resizeColumns()
{
    QHeaderView* header = m_grid->horizontalHeader();
    // Alternates on each call. One call gives every column an equal share of the viewport: 1200
    // pixels over 12 columns gives 100 each, before Check is set to 20 and Errors to 80. The next
    // call fits each column to its contents plus 2 pixels.
    if (m_fitNext) {
        const int width = m_grid->viewport()->width() / m_model->columnCount();
        header->setDefaultSectionSize(width);
        for (int column = 0; column < header->count(); ++column)
            header->resizeSection(column, width);
        header->resizeSection(CheckColumn, 20);
        header->resizeSection(ErrorsColumn, 80);
    } else {
        for (int column = 0; column < header->count(); ++column) {
            m_grid->resizeColumnToContents(column);
            header->resizeSection(column, header->sectionSize(column) + 2);
        }
    }
    m_fitNext = !m_fitNext;
}

void GridCommands::openValueEditor(const QModelIndex& cell)
{
    if (albumCount() == 0 || !cell.isValid())
        return;
    const int column = cell.column();
    // These three columns are not edited through the value editor.
    if (column == ErrorsColumn || column == CheckColumn || column == PathColumn)
        return;
    // The editor is made once, on first use, so its signal is connected and announced only once.
    if (!m_valueEditor) {
        m_valueEditor = new TfmValue(m_window);
        connect(m_valueEditor, &TfmValue::valueAccepted, this, &GridCommands::writeValue);
        Q_EMIT valueEditorCreated(m_valueEditor);
    }
    // On the trailing row the editor shows an empty path and an empty value.
    const bool albumRow = cell.row() < albumCount();
    m_valueEditor->showCell(albumRow ? m_model->cell(cell.row(), ColumnKey::Path).text : QString(),
                            albumRow ? m_model->cell(cell.row(), static_cast<ColumnKey>(column)).text : QString());
    m_valueEditor->show();
    m_valueEditor->raise();
}

TfmValue* GridCommands::valueEditor() const
{
    return m_valueEditor;
}

void GridCommands::writeValue(const QString& text)
{
    // The text goes to whichever cell is current when OK is pressed; writeCell returns false for
    // the trailing row.
    if (m_window->isVisible())
        m_model->writeCell(m_grid->currentIndex(), text);
}

void GridCommands::showAlbumCount(int count)
{
    m_panels[0]->setText(QString::number(count));
}

void GridCommands::showAlbumPath(const QString& path)
{
    const QString shown = WithoutTrailingSlash(path);
    m_panels[2]->setText(shown.isEmpty() ? tr("Альбом не выбран...") : shown);
}

void GridCommands::showCurrentRow()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    // On the trailing row the path panel shows the no-album text, and panel 1 keeps its last
    // number.
    const bool albumRow = current.row() < albumCount();
    m_currentAlbumPath = albumRow ? m_model->cell(current.row(), ColumnKey::Path).text : QString();
    showAlbumPath(m_currentAlbumPath);
    if (albumRow)
        m_panels[1]->setText(QString::number(current.row() + 1));
}

void GridCommands::showCurrentAlbumRow()
{
    // Unlike showCurrentRow, this leaves the panels alone when the current row is the trailing
    // one.
    const QModelIndex current = m_grid->currentIndex();
    if (current.isValid() && current.row() < albumCount())
        showCurrentRow();
}

} // namespace kelvaro
