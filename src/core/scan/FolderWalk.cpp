#include "scan/FolderWalk.h"

#include "io/NativePath.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <optional>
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

namespace {

// stat follows links, as the walks do.
std::optional<FolderWalkPath::FolderId> folderId(const QString& folder)
{
    struct stat info {};
    if (folder.isEmpty() || !StatNativePath(folder, info) || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderWalkPath::FolderId {quint64(info.st_dev), quint64(info.st_ino)};
}

} // namespace

FolderWalkPath::Entered FolderWalkPath::enter(const QString& folder)
{
    const std::optional<FolderId> id = folderId(folder);
    if (!id)
        return Entered(nullptr, {});
    // The walk starts here: the folders above it are off limits for its whole length. Resolving
    // the path once per walk is cheap beside a stat per folder.
    if (m_inside.empty()) {
        m_above.clear();
        for (QDir up(QFileInfo(folder).canonicalFilePath()); !up.isRoot() && up.cdUp();) {
            if (const std::optional<FolderId> above = folderId(up.path()))
                m_above.insert(*above);
        }
    }
    if (m_above.count(*id) != 0 || !m_inside.insert(*id).second)
        return Entered(nullptr, {});
    return Entered(this, *id);
}

} // namespace kelvaro
