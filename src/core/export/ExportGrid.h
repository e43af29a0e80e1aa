#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace kelvaro {

// A cell background as plain red, green and blue, so the writers in core need no QtGui.
struct ExportRgb {
    int red = 255;
    int green = 255;
    int blue = 255;
    friend bool operator==(const ExportRgb&, const ExportRgb&) = default;
};

struct ExportCell {
    QString text;
    QString comment;                       // becomes a note in a workbook; empty when none
    std::optional<ExportRgb> background;   // none: the default window colour (written as white)
};

// What every export writer takes: the visible columns of the export table in display order.
// rows[0] is the header (the column keys), the album rows follow, and the last row is the
// table's trailing empty row; every row has exactly columnCount() cells.
struct ExportGrid {
    std::vector<std::vector<ExportCell>> rows;

    int rowCount() const { return static_cast<int>(rows.size()); }
    int columnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
};

} // namespace kelvaro
