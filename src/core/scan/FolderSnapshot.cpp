#include "scan/FolderSnapshot.h"

#include "io/Paths.h"
#include "scan/AlbumDiscovery.h"
#include "scan/FolderWalk.h"

namespace kelvaro {

class FolderSnapshot::Walk {
public:
    static void list(FolderSnapshot& snapshot, FolderWalkPath& path, std::optional<Listing> listing)
    {
        const auto entered = path.enter(snapshot.m_path);
        if (!entered)
            return;
        snapshot.m_exists = true;
        snapshot.m_entries = listing ? std::move(*listing) : ListingOf(FolderEntries(snapshot.m_path));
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

FolderSnapshot::Listing FolderSnapshot::ListingOf(const QFileInfoList& entries)
{
    Listing listing;
    listing.reserve(size_t(entries.size()));
    for (const QFileInfo& info : entries) {
        Entry entry;
        entry.name = info.fileName();
        entry.isDir = info.isDir();
        if (!entry.isDir)
            entry.size = qMax<qint64>(0, info.size());
        listing.push_back(std::move(entry));
    }
    return listing;
}

FolderSnapshot FolderSnapshot::Take(const QString& path, std::optional<Listing> listing)
{
    FolderSnapshot snapshot;
    snapshot.m_path = WithoutTrailingSlash(path);
    FolderWalkPath walk;
    Walk::list(snapshot, walk, std::move(listing));
    return snapshot;
}

QString FolderSnapshot::pathOf(const Entry& entry) const
{
    return m_path.endsWith(u'/') ? m_path + entry.name : m_path + u'/' + entry.name;
}

} // namespace kelvaro
