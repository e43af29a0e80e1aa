/*
 * Loads a module by file name once per run and caches the outcome under that name, failure
 * included, behind one mutex so concurrent first calls load it only once. Later calls with the
 * same name return the cached table or error, whatever entry or description they pass.
 */
#include "io/ProgramModule.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace kelvaro {

namespace {

struct Loaded {
    const void* table = nullptr;
    QString error;
};

Loaded load(const QString& fileName, const char* entry, const QString& what)
{
    // Resolving the link gives the real program's folder, so lib/kelvaro is found beside it even
    // when started through a symlink.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString path = QFileInfo(program).absolutePath() + QStringLiteral("/../lib/kelvaro/") + fileName;
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return {nullptr, QStringLiteral("cannot load the %1: %2").arg(what, QString::fromLocal8Bit(::dlerror()))};
    using Entry = const void* (*)();
    const auto function = reinterpret_cast<Entry>(::dlsym(handle, entry));
    if (!function)
        return {nullptr, QStringLiteral("the %1 %2 has no %3").arg(what, path, QLatin1String(entry))};
    return {function(), QString()};
}

} // namespace

const void* LoadProgramModule(const QString& fileName, const char* entry, const QString& what, QString* error)
{
    static std::mutex lock;
    static std::map<QString, Loaded> modules;
    const std::lock_guard guard(lock);
    auto found = modules.find(fileName);
    if (found == modules.end())
        found = modules.emplace(fileName, load(fileName, entry, what)).first;
    // error may be null, and it is left untouched on success.
    if (!found->second.table && error)
        *error = found->second.error;
    return found->second.table;
}

} // namespace kelvaro
