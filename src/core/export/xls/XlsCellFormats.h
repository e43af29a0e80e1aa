#pragma once

#include "export/ExportGrid.h"
#include "export/xls/BiffStream.h"

#include <array>
#include <optional>
#include <vector>

namespace kelvaro {

// The cell formats of the sheet. Every cell has the same look (left aligned, thin borders on
// all four sides, a solid fill) and differs only in its fill colour, so there is one cell XF
// per palette colour in use.
class XlsCellFormats
{
public:
    // The XF index for a cell with this background; no background counts as white.
    quint16 formatFor(const std::optional<ExportRgb>& background);

    // FONT, XF and STYLE records of the workbook globals.
    void write(BiffStream& stream) const;

private:
    std::array<quint16, 64> m_formatOfPaletteIndex{};
    std::vector<int> m_paletteIndexOfFormat;
};

} // namespace kelvaro
