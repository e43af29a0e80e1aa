#pragma once

#include "table/CellBlock.h"

#include <QString>

class QAbstractItemModel;

namespace kelvaro {

// One cell as spreadsheet programs read pasted text: a cell holding a tab, a line break or a
// double quote is put in double quotes with its inner quotes doubled; other cells go as they are.
QString ClipboardCell(const QString& text);

// The shown text of a block of cells as plain text for the clipboard: cells separated by tabs,
// rows ended by line breaks, so that pasting into a spreadsheet gives the same cells.
QString ClipboardText(const QAbstractItemModel& model, const CellBlock& block);

} // namespace kelvaro
