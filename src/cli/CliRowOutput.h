#pragma once

#include "scan/ColumnKeys.h"

#include <QByteArray>
#include <QStringList>

namespace kelvaro {
class AlbumTableModel;
}

namespace kelvaro::cli {

// Every album row in full: {"albums":[{"row":1,"cells":{"ERRORS":"...","#":false,...},
// "yellow":["TRACKS",...],"hint":"..."}]}, all 31 keys in their default order.
QByteArray AlbumRowsJson(const AlbumTableModel& model);

// The shown columns in display order as a fixed-width table: a header line, a rule, one line
// per album. Cell texts are put on one line (line breaks become spaces).
QByteArray AlbumRowsText(const AlbumTableModel& model, const QStringList& order, const ColumnVisibility& visibility);

} // namespace kelvaro::cli
