#pragma once

#include "export/ExportGrid.h"

#include <QByteArray>

namespace kelvaro {

// Every row of the grid as fixed-width text: each column as wide as its longest text plus one
// space, a cell cut at its first line break, lines ending in CR LF.
QByteArray TxtBytes(const ExportGrid& grid);

} // namespace kelvaro
