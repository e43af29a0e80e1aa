/*
 * Renders the grid as padded text: one pass finds each column's widest cell, a second writes every
 * row padded to those widths, and EightBitFileBytes encodes the result.
 */
#include "export/TxtWriter.h"

#include "export/EightBitText.h"

#include <algorithm>
#include <vector>

namespace kelvaro {

QByteArray TxtBytes(const ExportGrid& grid)
{
    // The width counts the whole text, line breaks included, though only the first line is written.
    std::vector<qsizetype> widths(static_cast<size_t>(grid.columnCount()), 0);
    for (const std::vector<ExportCell>& row : grid.rows) {
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].text.size());
    }
    QString text;
    for (const std::vector<ExportCell>& row : grid.rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            const QString& cell = row[c].text;
            qsizetype lineEnd = 0;
            while (lineEnd < cell.size() && cell[lineEnd] != u'\r' && cell[lineEnd] != u'\n')
                ++lineEnd;
            text += QStringView(cell).left(lineEnd);
            // Pads to the full column width plus one separating space: a cell "ab\ncd" in a column
            // of width 5 keeps "ab" and gets 5 + 1 - 2 = 4 spaces.
            text += QString(widths[c] + 1 - lineEnd, u' ');
        }
        text += QStringLiteral("\r\n");
    }
    return EightBitFileBytes(text);
}

} // namespace kelvaro
