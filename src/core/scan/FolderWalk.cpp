#include "scan/FolderWalk.h"

#include <QFile>

#include <sys/stat.h>
#include <utility>

namespace kelvaro {

FolderWalkPath::Entered::Entered(FolderWalkPath* path, FolderId id)
    : m_path(path)
    , m_id(id)
{
}

FolderWalkPath::Entered::Entered(Entered&& other) noexcept
    : m_path(std::exchange(other.m_path, nullptr))
    , m_id(other.m_id)
{
}

FolderWalkPath::Entered::~Entered()
{
    if (m_path)
        m_path->m_inside.erase(m_id);
}

FolderWalkPath::Entered FolderWalkPath::enter(const QString& folder)
{
    // stat follows links, as the walks do.
    struct stat info {};
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Entered(nullptr, {});
    const FolderId id {quint64(info.st_dev), quint64(info.st_ino)};
    if (!m_inside.insert(id).second)
        return Entered(nullptr, {});
    return Entered(this, id);
}

} // namespace kelvaro
