#pragma once

#include <QList>

namespace kelvaro {

// A block of selected cells: the model rows top..bottom and the model columns it covers, in
// the order the view shows them (hidden columns left out by the view).
struct CellBlock {
    int top = 0;
    int bottom = -1;
    QList<int> columns;

    bool isEmpty() const { return bottom < top || columns.isEmpty(); }
};

} // namespace kelvaro
