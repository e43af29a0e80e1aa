#include "export/OfficeWriters.h"

#include "io/ProgramModule.h"

namespace kelvaro {

namespace {

struct LoadedModule {
    const OfficeWriters* writers = nullptr;
    QString error;
};

LoadedModule loadModule()
{
    LoadedModule module;
    module.writers = static_cast<const OfficeWriters*>(LoadProgramModule(
        QStringLiteral("libkelvaro-office.so"), OfficeWritersEntry, QStringLiteral("export module"), &module.error));
    return module;
}

} // namespace

const OfficeWriters* LoadOfficeWriters(QString* error)
{
    static const LoadedModule module = loadModule();
    if (!module.writers && error)
        *error = module.error;
    return module.writers;
}

} // namespace kelvaro
