#pragma once

#include <optional>

namespace kelvaro {

// A run of data rows: `count` rows from `first` (model rows; the header is not a row).
struct RowRun {
    int first = 0;
    int count = 0;

    int last() const { return first + count - 1; }
    bool operator==(const RowRun&) const = default;
};

// The data rows that a selection of the model rows top..bottom stands for in a table of
// `dataRows` rows followed by its trailing empty row: the trailing row is left out. Nothing
// when the table is empty, the selection starts on the trailing row or covers no data row.
inline std::optional<RowRun> SelectedDataRows(int top, int bottom, int dataRows)
{
    if (top > bottom) {
        const int t = top;
        top = bottom;
        bottom = t;
    }
    if (dataRows <= 0 || top < 0 || top >= dataRows)
        return std::nullopt;
    const int last = bottom >= dataRows ? dataRows - 1 : bottom;
    return RowRun{top, last - top + 1};
}

} // namespace kelvaro
