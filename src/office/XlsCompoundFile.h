#pragma once

#include <QByteArray>
#include <QString>

namespace kelvaro {

// Writes an OLE2 compound file at `path` holding one stream, "Workbook", with these bytes.
// False with a description in `error` when the file cannot be created or written.
bool WriteXlsCompoundFile(const QString& path, const QByteArray& workbook, QString* error);

} // namespace kelvaro
