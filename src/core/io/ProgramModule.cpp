#include "io/ProgramModule.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace kelvaro {

const void* LoadProgramModule(const QString& fileName, const char* entry, const QString& what, QString* error)
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString path = QFileInfo(program).absolutePath() + QStringLiteral("/../lib/kelvaro/") + fileName;
    void* handle = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *error = QStringLiteral("cannot load the %1: %2").arg(what, QString::fromLocal8Bit(::dlerror()));
        return nullptr;
    }
    using Entry = const void* (*)();
    const auto function = reinterpret_cast<Entry>(::dlsym(handle, entry));
    if (!function) {
        *error = QStringLiteral("the %1 %2 has no %3").arg(what, path, QLatin1String(entry));
        return nullptr;
    }
    return function();
}

} // namespace kelvaro
