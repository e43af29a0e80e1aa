#include "cd/DiscAccess.h"

#include "io/ProgramModule.h"

namespace kelvaro {

namespace {

struct LoadedModule {
    const DiscAccess* access = nullptr;
    QString error;
};

LoadedModule loadModule()
{
    LoadedModule module;
    module.access = static_cast<const DiscAccess*>(LoadProgramModule(
        QStringLiteral("libkelvaro-disc.so"), DiscAccessEntry, QStringLiteral("disc module"), &module.error));
    return module;
}

} // namespace

const DiscAccess* LoadDiscAccess(QString* error)
{
    static const LoadedModule module = loadModule();
    if (!module.access && error)
        *error = module.error;
    return module.access;
}

} // namespace kelvaro
