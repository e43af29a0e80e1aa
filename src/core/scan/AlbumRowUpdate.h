#pragma once

#include "scan/ColumnKeys.h"

#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

namespace kelvaro {

// How a written cell is coloured: flagged cells turn yellow, others get the normal colour,
// and some writes leave the colour the cell already had.
enum class CellShade { Unchanged, Normal, Yellow };

struct CellUpdate {
    QString text;
    CellShade shade = CellShade::Unchanged;
};

// What one album analysis (or a scan step) writes into a table row. Cells left empty here are
// not touched, so a rescan of a row keeps what the analysis does not write.
struct AlbumRowUpdate {
    std::array<std::optional<CellUpdate>, ColumnCount> cells;
    // The ERRORS cell's hint: nullopt keeps it, an empty text removes it, any other text sets it.
    std::optional<QString> errorsHint;
    // The "#" column: nullopt keeps the row's check box, a value puts a box in that state.
    std::optional<bool> checkBox;

    void set(ColumnKey key, const QString& text, CellShade shade = CellShade::Unchanged)
    {
        cells[static_cast<int>(key)] = CellUpdate{text, shade};
    }
    const std::optional<CellUpdate>& at(ColumnKey key) const { return cells[static_cast<int>(key)]; }
};

} // namespace kelvaro

Q_DECLARE_METATYPE(kelvaro::AlbumRowUpdate)
