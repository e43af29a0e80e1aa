#pragma once

#include "export/ExportGrid.h"

#include <QByteArray>
#include <QChar>

namespace kelvaro {

// Every row of the grid (header and trailing empty row included) as CSV lines ending in CR LF.
// A text starting with "+", "-" or "=" gets a space in front so a spreadsheet does not take it
// for a formula; a field is quoted when it holds the separator, a double quote (doubled inside)
// or a line break, and when it is empty.
QByteArray CsvBytes(const ExportGrid& grid, QChar separator);

// The list separator a spreadsheet of this locale expects: ";" where the decimal separator is
// a comma, "," otherwise (Windows sets its list separator that way per locale).
QChar ListSeparatorFor(QChar decimalSeparator);

} // namespace kelvaro
