#pragma once

#include "export/ExportGrid.h"

#include <QChar>
#include <QString>

namespace kelvaro {

// Writes the grid as an Excel 2007 workbook (.xlsx) with the same content as the Excel 97 one:
// one sheet "Result", cells typed by ExcelValueOf with `decimalSeparator`, a note per comment,
// thin borders, left alignment, every column but the first as wide as its content, and a solid
// fill in the cell's own background colour (the format is not bound to a palette).
// The file at `path` is created (or overwritten); the caller takes care of writing to a
// temporary name. False with a description in `error` when the file cannot be written.
bool WriteXlsxWorkbook(const QString& path, const ExportGrid& grid, QChar decimalSeparator, QString* error);

} // namespace kelvaro
