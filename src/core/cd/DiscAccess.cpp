/*
 * Loads the disc module through LoadProgramModule by its file name and table entry name, and
 * returns its function table as a DiscAccess.
 */
#include "cd/DiscAccess.h"

#include "io/ProgramModule.h"

namespace kelvaro {

const DiscAccess* LoadDiscAccess(QString* error)
{
    return static_cast<const DiscAccess*>(LoadProgramModule(QStringLiteral("libkelvaro-disc.so"), DiscAccessEntry,
                                                            QStringLiteral("disc module"), error));
}

} // namespace kelvaro
