#pragma once

#include "export/ExportGrid.h"

#include <QByteArray>
#include <QChar>
#include <QString>

namespace kelvaro {

// The writers that need libgsf (the Excel 97 compound file) and libxlsxwriter live in a module of
// their own, libkelvaro-office.so (see io/ProgramModule.h), loaded on the first export that needs
// them: those libraries pull in GIO, libxml2 and libcrypto.
struct OfficeWriters {
    // Both as declared in the module: false with a description in `error` on failure.
    bool (*writeXlsCompoundFile)(const QString& path, const QByteArray& workbook, QString* error);
    bool (*writeXlsxWorkbook)(const QString& path, const ExportGrid& grid, QChar decimalSeparator, QString* error);
};

// The module's name for its table of writers.
inline constexpr char OfficeWritersEntry[] = "kelvaro_office_writers";

// The writers, the module loaded on the first call; nullptr with a description in `error` when
// the module cannot be loaded.
const OfficeWriters* LoadOfficeWriters(QString* error);

} // namespace kelvaro
