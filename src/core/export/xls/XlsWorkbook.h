#pragma once

#include "export/ExportGrid.h"

#include <QChar>
#include <QString>

namespace kelvaro {

// Writes the grid as an Excel 97 workbook (BIFF8 in an OLE2 compound file) with one sheet,
// "Result": a cell per grid cell typed by ExcelValueOf with `decimalSeparator`, a note per
// comment, a solid fill in the palette colour nearest to the cell's background, thin borders,
// left alignment, and every column but the first as wide as its content.
// The file at `path` is created (or overwritten); the caller takes care of writing to a
// temporary name. False with a description in `error` when the grid does not fit into a sheet
// or the file cannot be written.
bool WriteXlsWorkbook(const QString& path, const ExportGrid& grid, QChar decimalSeparator, QString* error);

} // namespace kelvaro
