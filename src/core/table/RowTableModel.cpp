/*
 * Implements the row logic that the table models share: the extra empty row after the data, bulk
 * check-box changes, run removal, header sorting and block edits. It works only through virtual
 * hooks that a subclass supplies, and the default check hooks make a model without check boxes.
 * Each operation clamps its rows to the data rows before calling a hook and emits the model signal
 * itself, so the hooks only change storage.
 */
#include "table/RowTableModel.h"

#include "table/CellSort.h"

#include <algorithm>

namespace kelvaro {

int RowTableModel::rowCount(const QModelIndex& parent) const
{
    // One more than the data rows, for the trailing empty row; a table with no data still has one
    // row.
    return parent.isValid() ? 0 : dataRowCount() + 1;
}

bool RowTableModel::isNumericColumn(int column) const
{
    Q_UNUSED(column);
    return false;
}

bool RowTableModel::rowHasCheckBox(int row) const
{
    Q_UNUSED(row);
    return false;
}

bool RowTableModel::rowChecked(int row) const
{
    Q_UNUSED(row);
    return false;
}

void RowTableModel::storeChecked(int row, bool checked)
{
    Q_UNUSED(row);
    Q_UNUSED(checked);
}

void RowTableModel::checksChanged(int first, int last)
{
    const int column = checkColumn();
    // A negative check column or an empty range sends nothing; an empty table gives first 0 and
    // last -1.
    if (column >= 0 && first <= last)
        Q_EMIT dataChanged(index(first, column), index(last, column), {Qt::CheckStateRole});
}

void RowTableModel::setAllChecked(bool checked)
{
    setRunChecked(RowRun{0, dataRowCount()}, checked);
}

void RowTableModel::invertChecks()
{
    const int rows = dataRowCount();
    for (int row = 0; row < rows; ++row) {
        // Rows without a check box keep their state, while the signal covers the whole range.
        if (rowHasCheckBox(row))
            storeChecked(row, !rowChecked(row));
    }
    checksChanged(0, rows - 1);
}

void RowTableModel::setRunChecked(RowRun run, bool checked)
{
    const int first = std::max(run.first, 0);
    const int last = std::min(run.last(), dataRowCount() - 1);
    for (int row = first; row <= last; ++row) {
        // Only rows whose state differs are stored, but the signal covers the clamped run either
        // way.
        if (rowHasCheckBox(row) && rowChecked(row) != checked)
            storeChecked(row, checked);
    }
    checksChanged(first, last);
}

void RowTableModel::removeRun(RowRun run)
{
    const int first = std::max(run.first, 0);
    const int last = std::min(run.last(), dataRowCount() - 1);
    if (first > last)
        return;
    beginRemoveRows({}, first, last);
    eraseRows(first, last - first + 1);
    endRemoveRows();
}

void RowTableModel::removeAllRows()
{
    removeRun(RowRun{0, dataRowCount()});
}

void RowTableModel::sort(int column, Qt::SortOrder order)
{
    const int rows = dataRowCount();
    // With fewer than two data rows the order cannot change, so no layout signals are sent.
    if (column < 0 || column >= columnCount() || rows < 2)
        return;

    const bool numeric = isNumericColumn(column);
    std::vector<CellSortKey> keys;
    keys.reserve(static_cast<size_t>(rows));
    // Keys are built once per row, so case folding and number parsing are not repeated in every
    // comparison.
    for (int row = 0; row < rows; ++row)
        keys.emplace_back(cellText(row, column), numeric);

    std::vector<int> sorted(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row)
        sorted[static_cast<size_t>(row)] = row;
    const bool descending = order == Qt::DescendingOrder;
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        const CellSortKey& ka = keys[static_cast<size_t>(a)];
        const CellSortKey& kb = keys[static_cast<size_t>(b)];
        // Blank cells go after non-blank ones in both directions, and two blanks compare equal, so
        // stable_sort keeps their old order.
        if (ka.blank != kb.blank)
            return kb.blank;
        if (ka.blank)
            return false;
        const int c = CompareCellSortKeys(ka, kb);
        // Descending flips only the comparison of non-blank cells; equal keys keep their relative
        // order in either direction.
        return descending ? c > 0 : c < 0;
    });

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRow(static_cast<size_t>(rows));
    // newRow inverts sorted: if old row 4 ends up first, sorted[0] is 4 and newRow[4] is 0.
    for (int i = 0; i < rows; ++i)
        newRow[static_cast<size_t>(sorted[static_cast<size_t>(i)])] = i;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        // Persistent indexes on the trailing empty row keep their place, since that row never
        // moves.
        after.append(isDataRow(old.row()) ? index(newRow[static_cast<size_t>(old.row())], old.column()) : old);
    }
    // Storage is reordered between the two layout signals, after the old persistent indexes were
    // captured.
    reorderRows(sorted);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void RowTableModel::setTextInBlock(const CellBlock& block, const QString& text, const QList<int>& exempt)
{
    const int top = std::max(block.top, 0);
    const int bottom = std::min(block.bottom, dataRowCount() - 1);
    if (top > bottom)
        return;
    int left = columnCount();
    int right = -1;
    for (int column : block.columns) {
        // Exempt and out-of-range columns are skipped; the dataChanged range still spans from the
        // leftmost to the rightmost column written, any skipped columns between them included.
        if (exempt.contains(column) || column < 0 || column >= columnCount())
            continue;
        for (int row = top; row <= bottom; ++row)
            storeCellText(row, column, text);
        left = std::min(left, column);
        right = std::max(right, column);
    }
    if (left <= right)
        Q_EMIT dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole, Qt::EditRole});
}

bool RowTableModel::writeCell(const QModelIndex& at, const QString& text)
{
    // An index from another model or on the trailing empty row is refused; otherwise the text is
    // stored as given.
    if (!at.isValid() || at.model() != this || !isDataRow(at.row()))
        return false;
    storeCellText(at.row(), at.column(), text);
    Q_EMIT dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

} // namespace kelvaro
