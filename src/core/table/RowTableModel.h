#pragma once

#include "table/CellBlock.h"
#include "table/RowRun.h"

#include <QAbstractTableModel>
#include <QList>

#include <vector>

namespace kelvaro {

// A table of data rows that always ends with one empty row, as the album table and the export
// table do, and the commands the user works such a table with: check marks, deleting a run of
// rows, header-click sorting, writing text into cells. A concrete table keeps its rows and says
// how to read, write, drop and reorder them; every command here costs linear time (sorting
// n log n) and tells the views once, however many rows it touches.
class RowTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows holding data; the model shows one more, the trailing empty row.
    virtual int dataRowCount() const = 0;
    int rowCount(const QModelIndex& parent = {}) const override;
    bool isDataRow(int row) const { return row >= 0 && row < dataRowCount(); }

    // The column whose cells carry the rows' check boxes, -1 for a table without.
    virtual int checkColumn() const { return -1; }
    // Columns of counts, sizes, durations and years, sorted by value rather than by text.
    virtual bool isNumericColumn(int column) const;

    // Check marks. Rows without a check box are left alone.
    void setAllChecked(bool checked);
    void invertChecks();
    // Checks (unchecks) the rows of the run whose box is unchecked (checked).
    void setRunChecked(RowRun run, bool checked);

    // Removes the rows of the run in one step; the trailing row stays.
    void removeRun(RowRun run);
    void removeAllRows();

    // Header-click sort of the data rows by one column: stable, blank cells last in either
    // direction, the trailing empty row staying at the bottom. Selection and current row follow
    // their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Writes `text` into every cell of the block except those of the `exempt` columns; rows
    // beyond the data rows are skipped.
    void setTextInBlock(const CellBlock& block, const QString& text, const QList<int>& exempt);
    // Writes one cell of a data row (the value editor's OK); false for the trailing row.
    bool writeCell(const QModelIndex& index, const QString& text);

protected:
    virtual QString cellText(int row, int column) const = 0;
    virtual void storeCellText(int row, int column, const QString& text) = 0;
    virtual bool rowHasCheckBox(int row) const;
    virtual bool rowChecked(int row) const;
    virtual void storeChecked(int row, bool checked);
    // Drops `count` stored rows from `first`.
    virtual void eraseRows(int first, int count) = 0;
    // Rearranges the stored rows: new row i is old row order[i].
    virtual void reorderRows(const std::vector<int>& order) = 0;

    // Tells the views that the check boxes of rows first..last changed.
    void checksChanged(int first, int last);
};

} // namespace kelvaro
