#pragma once

#include <QByteArray>
#include <QString>

namespace kelvaro::cli {

// Writes the bytes to the file, or to standard output when no file is named. Returns the exit
// status: ExitOk, or ExitUsage with a message when the file cannot be written.
int WriteOutput(const QByteArray& bytes, const QString& file);

} // namespace kelvaro::cli
