/*
 * Maps RGB colours onto the 56 default palette colours of indexes 8 to 63, whose table is stored
 * in index order.
 */
#include "export/xls/XlsPalette.h"

#include <array>
#include <cstdlib>

namespace kelvaro {

namespace {

constexpr std::array<ExportRgb, XlsLastPaletteIndex - XlsFirstPaletteIndex + 1> DefaultPalette{{
    {0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0},             // 8
    {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},         // 12
    {128, 0, 0}, {0, 128, 0}, {0, 0, 128}, {128, 128, 0},             // 16
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {128, 128, 128},   // 20
    {153, 153, 255}, {153, 51, 102}, {255, 255, 204}, {204, 255, 255}, // 24
    {102, 0, 102}, {255, 128, 128}, {0, 102, 204}, {204, 204, 255},   // 28
    {0, 0, 128}, {255, 0, 255}, {255, 255, 0}, {0, 255, 255},         // 32
    {128, 0, 128}, {128, 0, 0}, {0, 128, 128}, {0, 0, 255},           // 36
    {0, 204, 255}, {204, 255, 255}, {204, 255, 204}, {255, 255, 153}, // 40
    {153, 204, 255}, {255, 153, 204}, {204, 153, 255}, {255, 204, 153}, // 44
    {51, 102, 255}, {51, 204, 204}, {153, 204, 0}, {255, 204, 0},     // 48
    {255, 153, 0}, {255, 102, 0}, {102, 102, 153}, {150, 150, 150},   // 52
    {0, 51, 102}, {51, 153, 102}, {0, 51, 0}, {51, 51, 0},            // 56
    {153, 51, 0}, {153, 51, 102}, {51, 51, 153}, {51, 51, 51},        // 60
}};

} // namespace

ExportRgb XlsPaletteColour(int index)
{
    // std::array::at throws std::out_of_range for an index outside 8..63.
    return DefaultPalette.at(size_t(index - XlsFirstPaletteIndex));
}

int XlsNearestPaletteIndex(const ExportRgb& colour)
{
    int best = XlsFirstPaletteIndex;
    // -1 marks that there is no candidate yet, so the first palette entry is always taken before
    // any comparison.
    int bestDistance = -1;
    for (int index = XlsFirstPaletteIndex; index <= XlsLastPaletteIndex; ++index) {
        const ExportRgb& c = DefaultPalette[size_t(index - XlsFirstPaletteIndex)];
        const int distance = std::abs(c.red - colour.red) + std::abs(c.green - colour.green)
            + std::abs(c.blue - colour.blue);
        // Strict less-than keeps the earlier index on a tie. Example: (250, 250, 250) is 15 from
        // white (255, 255, 255) at index 9 and 56 from (255, 255, 204), so 9 wins.
        if (bestDistance < 0 || distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace kelvaro
