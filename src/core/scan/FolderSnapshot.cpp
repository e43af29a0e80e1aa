#include "scan/FolderSnapshot.h"

#include "io/Paths.h"
#include "scan/AlbumDiscovery.h"
#include "scan/FolderWalk.h"

namespace kelvaro {

class FolderSnapshot::Walk {
public:
    static void list(FolderSnapshot& snapshot, FolderWalkPath& path, std::optional<Listing> listing)
    {
        // A folder listed here is opened once, for its id and its entries.
        std::optional<OpenFolder> opened;
        if (!listing)
            opened.emplace(snapshot.m_path);
        const auto entered = opened ? path.enter(snapshot.m_path, opened->id()) : path.enter(snapshot.m_path);
        if (!entered)
            return;
        snapshot.m_exists = true;
        snapshot.m_entries = listing ? std::move(*listing) : opened->list();
        for (Entry& entry : snapshot.m_entries) {
            if (!entry.isDir)
                continue;
            auto below = std::make_unique<FolderSnapshot>();
            below->m_path = snapshot.pathOf(entry);
            list(*below, path, std::nullopt);
            if (below->m_exists)
                entry.folder = std::move(below);
        }
    }
};

FolderSnapshot FolderSnapshot::Take(const QString& path, std::optional<Listing> listing)
{
    FolderSnapshot snapshot;
    snapshot.m_path = WithoutTrailingSlash(path);
    FolderWalkPath walk;
    Walk::list(snapshot, walk, std::move(listing));
    return snapshot;
}

QString FolderSnapshot::PathIn(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString FolderSnapshot::pathOf(const Entry& entry) const
{
    return PathIn(m_path, entry.name);
}

} // namespace kelvaro
