/*
 * Turns a block of model cells into tab-separated text, quoting any cell whose content would
 * otherwise break the row and column layout.
 */
#include "table/ClipboardText.h"

#include <QAbstractItemModel>

namespace kelvaro {

QString ClipboardCell(const QString& text)
{
    const bool needsQuotes = text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r') || text.contains(u'"');
    if (!needsQuotes)
        return text;
    QString quoted = text;
    // Example: the text 5" disk becomes "5"" disk" once the outer quotes below are added.
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString ClipboardText(const QAbstractItemModel& model, const CellBlock& block)
{
    QString out;
    if (block.isEmpty())
        return out;
    for (int row = block.top; row <= block.bottom; ++row) {
        for (int i = 0; i < block.columns.size(); ++i) {
            if (i > 0)
                out += u'\t';
            out += ClipboardCell(model.data(model.index(row, block.columns[i]), Qt::DisplayRole).toString());
        }
        // Every row ends with a line break, the last one included.
        out += u'\n';
    }
    return out;
}

} // namespace kelvaro
