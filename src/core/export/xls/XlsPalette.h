#pragma once

#include "export/ExportGrid.h"

namespace kelvaro {

// The workbook palette of Excel 97: colour indexes 8 to 63. We never write a PALETTE record,
// so every reader uses these default colours.
inline constexpr int XlsFirstPaletteIndex = 8;
inline constexpr int XlsLastPaletteIndex = 63;

ExportRgb XlsPaletteColour(int index);

// The palette index of the colour nearest to `colour`: the smallest sum of the absolute
// differences of red, green and blue; on a tie the lower index.
int XlsNearestPaletteIndex(const ExportRgb& colour);

} // namespace kelvaro
