#pragma once

#include "table/CellBlock.h"
#include "table/RowRun.h"

#include <QList>

#include <optional>

class QTableView;

namespace kelvaro {

// The data rows a table view's selection covers, from its topmost to its lowest selected row,
// in a model of `dataRows` rows followed by the trailing empty row (which is left out).
std::optional<RowRun> SelectedDataRows(const QTableView& grid, int dataRows);

// The selected cells of those rows: the shown columns any selection range covers, in display
// order, except the columns in `leftOut`.
CellBlock SelectedCellBlock(const QTableView& grid, int dataRows, const QList<int>& leftOut = {});

} // namespace kelvaro
