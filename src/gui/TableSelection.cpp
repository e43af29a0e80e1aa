/*
 * Reduces a table view's selection to one run of data rows and one list of columns.
 * SelectedCellBlock first gets the row span from SelectedDataRows, then walks the header to
 * collect the columns, and joins the two into a block.
 */
#include "TableSelection.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

namespace kelvaro {

std::optional<RowRun> SelectedDataRows(const QTableView& grid, int dataRows)
{
    const QItemSelection selection = grid.selectionModel()->selection();
    if (selection.isEmpty())
        return std::nullopt;
    int top = selection.first().top();
    int bottom = selection.first().bottom();
    // The span runs from the lowest top to the highest bottom of all ranges, so ranges on rows 2–4
    // and 7–8 give 2–8, which takes in the unselected rows 5 and 6 too.
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        bottom = std::max(bottom, range.bottom());
    }
    return SelectedDataRows(top, bottom, dataRows);
}

CellBlock SelectedCellBlock(const QTableView& grid, int dataRows, const QList<int>& leftOut)
{
    CellBlock block;
    const auto rows = SelectedDataRows(grid, dataRows);
    if (!rows)
        return block;
    block.top = rows->first;
    block.bottom = rows->last();
    const QItemSelection selection = grid.selectionModel()->selection();
    const QHeaderView* header = grid.horizontalHeader();
    // Positions are visual; logicalIndex turns each into a model column, so moved columns come out
    // in on-screen order.
    for (int position = 0; position < header->count(); ++position) {
        const int column = header->logicalIndex(position);
        if (leftOut.contains(column) || header->isSectionHidden(column))
            continue;
        for (const QItemSelectionRange& range : selection) {
            if (range.left() <= column && column <= range.right()) {
                block.columns.append(column);
                break;
            }
        }
    }
    return block;
}

} // namespace kelvaro
