#pragma once

#include "export/ExportGrid.h"

#include <QByteArray>

namespace kelvaro {

// A word-processor document holding one table with every row of the grid (header and trailing
// empty row included), one table column per grid column, all cells left-aligned. The document is
// RTF, which Word and LibreOffice Writer open as a document also under a ".doc" name; every
// character outside ASCII is written as a Unicode escape, so no text depends on a code page.
QByteArray DocBytes(const ExportGrid& grid);

} // namespace kelvaro
