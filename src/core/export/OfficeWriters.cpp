/*
 * Loads libkelvaro-office.so through LoadProgramModule and returns the table found under
 * OfficeWritersEntry, cast to OfficeWriters, passing `error` through.
 */
#include "export/OfficeWriters.h"

#include "io/ProgramModule.h"

namespace kelvaro {

const OfficeWriters* LoadOfficeWriters(QString* error)
{
    return static_cast<const OfficeWriters*>(LoadProgramModule(QStringLiteral("libkelvaro-office.so"),
                                                               OfficeWritersEntry, QStringLiteral("export module"), error));
}

} // namespace kelvaro
