#include "export/OfficeWriters.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace kelvaro {

namespace {

struct LoadedModule {
    const OfficeWriters* writers = nullptr;
    QString error;
};

LoadedModule loadModule()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString path = QFileInfo(program).absolutePath() + QStringLiteral("/../lib/kelvaro/libkelvaro-office.so");
    // Kept loaded for the rest of the run: the writers are called again on the next export.
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {nullptr, QStringLiteral("cannot load the export module: %1").arg(QString::fromLocal8Bit(::dlerror()))};
    using Entry = const OfficeWriters* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle, OfficeWritersEntry));
    if (!entry)
        return {nullptr, QStringLiteral("the export module %1 has no %2").arg(path, QLatin1String(OfficeWritersEntry))};
    return {entry(), QString()};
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
