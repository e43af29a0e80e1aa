#pragma once

#include <QString>

#include <optional>

namespace kelvaro {

// The number a cell of a numeric column shows: whole numbers ("10", "2001"), decimals with a
// comma or a point ("123,45" megabytes), durations ("59:00", "1:05:00", "01:05:00", read as
// seconds) and a count with a note in brackets ("12 [Invalid: 2]", read as 12). Nothing for any
// other text ("MIX", "VBR", a range of years).
std::optional<double> NumericCellValue(const QString& text);

// What a header-click sort compares for one cell. Blank cells go last in either direction;
// in a numeric column numbers compare by value and come before cells that hold no number;
// all other text compares without regard to letter case, then with it.
struct CellSortKey {
    explicit CellSortKey(const QString& text, bool numericColumn);

    bool blank = false;
    std::optional<double> number;
    QString folded; // the text in one letter case, made once per cell rather than per comparison
    QString text;
};

// Negative, zero or positive as `a` sorts before, with or after `b` in ascending order,
// leaving blanks aside (the caller puts them last whatever the direction).
int CompareCellSortKeys(const CellSortKey& a, const CellSortKey& b);

} // namespace kelvaro
