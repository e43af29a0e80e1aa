#pragma once

#include "export/ExportGrid.h"

#include <QStringList>

namespace kelvaro::test {

// A grid of texts: the first list is the header, a trailing empty row is added.
inline ExportGrid gridOf(const QList<QStringList>& rows)
{
    ExportGrid grid;
    for (const QStringList& row : rows) {
        std::vector<ExportCell> cells;
        for (const QString& text : row)
            cells.push_back(ExportCell{text, {}, {}});
        grid.rows.push_back(std::move(cells));
    }
    grid.rows.emplace_back(rows.isEmpty() ? 0 : rows.front().size());
    return grid;
}

} // namespace kelvaro::test
