#include "scan/FolderWalk.h"

#include "io/NativePath.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <map>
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
    if (!m_path)
        return;
    // Walks leave folders in the order they entered them, so this is the last one.
    auto& inside = m_path->m_inside;
    const auto at = std::find(inside.rbegin(), inside.rend(), m_id);
    if (at != inside.rend())
        inside.erase(std::next(at).base());
}

namespace {

using FolderSet = std::set<FolderWalkPath::FolderId>;

// stat follows links, as the walks do.
std::optional<FolderWalkPath::FolderId> folderId(const QString& folder)
{
    struct stat info {};
    if (folder.isEmpty() || !StatNativePath(folder, info) || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FolderWalkPath::FolderId {quint64(info.st_dev), quint64(info.st_ino)};
}

// Albums share their parent folders, so what lies above a parent is looked up once per thread
// and scan: a scan or rescan starts a new generation, and a thread's cache from an older one
// is dropped, so folders moved between scans are seen where they are now.
std::atomic<quint64> g_generation {0};

struct AncestryCache {
    quint64 generation = ~quint64(0);
    std::map<FolderWalkPath::FolderId, std::shared_ptr<const FolderSet>> aboveParent;
};

// A folder (`parent`, at `parentPath`) and the folders above it, climbing by "..": the kernel
// takes ".." from the folder a path leads to, whatever links it went through, so the climb meets
// the real parents with one stat each and no link to read. Each folder's set is its parent's set
// and itself, so folders sharing a parent (albums of one artist, artists of one drive) cost one
// stat each. The root is its own parent; the depth bound only keeps the path within PATH_MAX.
std::shared_ptr<const FolderSet> foldersAboveParent(const QString& parentPath, FolderWalkPath::FolderId parent,
                                                    int depth = 0)
{
    constexpr size_t MaxParents = 4096;
    constexpr int MaxLevels = 1000;
    thread_local AncestryCache cache;
    const quint64 generation = g_generation.load(std::memory_order_relaxed);
    if (cache.generation != generation || cache.aboveParent.size() >= MaxParents) {
        cache.aboveParent.clear();
        cache.generation = generation;
    }
    if (const auto found = cache.aboveParent.find(parent); found != cache.aboveParent.end())
        return found->second;
    FolderSet above;
    const QString grandparentPath = parentPath + QStringLiteral("/..");
    const std::optional<FolderWalkPath::FolderId> grandparent = depth < MaxLevels ? folderId(grandparentPath) : std::nullopt;
    if (grandparent && *grandparent != parent)
        above = *foldersAboveParent(grandparentPath, *grandparent, depth + 1);
    above.insert(parent);
    // Looked up again: the climb above may have cleared a full cache.
    return cache.aboveParent.insert_or_assign(parent, std::make_shared<const FolderSet>(std::move(above))).first->second;
}

} // namespace

void FolderWalkPath::StartNewWalks()
{
    g_generation.fetch_add(1, std::memory_order_relaxed);
}

FolderWalkPath::Entered FolderWalkPath::enter(const QString& folder)
{
    return enter(folder, folderId(folder));
}

FolderWalkPath::Entered FolderWalkPath::enter(const QString& folder, const std::optional<FolderId>& found,
                                              const std::optional<FolderId>& knownParent)
{
    if (!found)
        return Entered(nullptr, {});
    const FolderId id = *found;
    // The walk starts here: the folders above it are off limits for its whole length.
    if (m_inside.empty()) {
        const QString parentPath = folder + QStringLiteral("/..");
        const std::optional<FolderId> parent = knownParent ? knownParent : folderId(parentPath);
        if (parent && *parent != id)
            m_above = foldersAboveParent(parentPath, *parent);
        else
            m_above.reset();
    }
    if ((m_above && m_above->count(id) != 0) || std::find(m_inside.begin(), m_inside.end(), id) != m_inside.end())
        return Entered(nullptr, {});
    m_inside.push_back(id);
    return Entered(this, id);
}

} // namespace kelvaro
