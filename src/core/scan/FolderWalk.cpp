#include "scan/FolderWalk.h"

#include "io/NativePath.h"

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
    // The walk starts here: the folders above it are off limits for its whole length. The
    // kernel takes ".." from the folder a path leads to, whatever links it went through, so
    // climbing by ".." meets the real parents with one stat each and no link to read. The root
    // is its own parent; the depth bound only keeps a path within PATH_MAX.
    if (m_inside.empty()) {
        m_above.clear();
        constexpr int MaxLevels = 1000;
        QString up = folder;
        FolderId below = *id;
        for (int level = 0; level < MaxLevels; ++level) {
            up += QStringLiteral("/..");
            const std::optional<FolderId> above = folderId(up);
            if (!above || *above == below)
                break;
            m_above.insert(*above);
            below = *above;
        }
    }
    if (m_above.count(*id) != 0 || !m_inside.insert(*id).second)
        return Entered(nullptr, {});
    return Entered(this, *id);
}

} // namespace kelvaro
