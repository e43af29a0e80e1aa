/*
 * Builds a folder tree by one recursive walk that shares a single FolderWalkPath. That path
 * refuses a folder the walk is already inside or one above its start. Take sets the root path and
 * hands over any listing the album search already made. Walk::list then fills each snapshot's id
 * and entries and descends into every folder entry.
 */
#include "scan/FolderSnapshot.h"

#include "io/Paths.h"
#include "scan/AlbumDiscovery.h"

namespace kelvaro {

class FolderSnapshot::Walk {
public:
    static void list(FolderSnapshot& snapshot, FolderWalkPath& path, std::optional<Listed> listed)
    {
        // A folder listed here is opened once, for its id and its entries.
        std::optional<OpenFolder> opened;
        if (!listed)
            opened.emplace(snapshot.m_path);
        // A listing from the search brings its id along, so that folder is never opened here.
        snapshot.m_id = listed ? std::optional(listed->id) : opened->id();
        const auto entered = path.enter(snapshot.m_path, snapshot.m_id, listed ? listed->parent : std::nullopt);
        // A refused folder keeps m_exists false and no entries. The Entered value lives until list
        // returns, so every folder below still sees this one on the path.
        if (!entered)
            return;
        snapshot.m_exists = true;
        snapshot.m_entries = listed ? std::move(listed->entries) : opened->list();
        for (Entry& entry : snapshot.m_entries) {
            if (!entry.isDir)
                continue;
            auto below = std::make_unique<FolderSnapshot>();
            below->m_path = snapshot.pathOf(entry);
            list(*below, path, std::nullopt);
            // A folder below that was refused stays without a snapshot, leaving entry.folder null.
            if (below->m_exists)
                entry.folder = std::move(below);
        }
    }
};

FolderSnapshot FolderSnapshot::Take(const QString& path, std::optional<Listed> listed)
{
    FolderSnapshot snapshot;
    snapshot.m_path = WithoutTrailingSlash(path);
    FolderWalkPath walk;
    Walk::list(snapshot, walk, std::move(listed));
    return snapshot;
}

QString FolderSnapshot::PathIn(const QString& folder, const QString& name)
{
    // This avoids a double slash: folder "/" and name "a" give "/a".
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString FolderSnapshot::pathOf(const Entry& entry) const
{
    return PathIn(m_path, entry.name);
}

} // namespace kelvaro
