#include "scan/FolderSnapshot.h"

#include "io/Paths.h"
#include "scan/AlbumDiscovery.h"
#include "scan/FolderWalk.h"

namespace kelvaro {

class FolderSnapshot::Walk {
public:
    static void list(FolderSnapshot& snapshot, FolderWalkPath& path)
    {
        const auto entered = path.enter(snapshot.m_path);
        if (!entered)
            return;
        snapshot.m_exists = true;
        const QFileInfoList entries = FolderEntries(snapshot.m_path);
        snapshot.m_entries.reserve(size_t(entries.size()));
        for (const QFileInfo& info : entries) {
            Entry entry;
            entry.name = info.fileName();
            entry.isDir = info.isDir();
            if (entry.isDir) {
                auto below = std::make_unique<FolderSnapshot>();
                below->m_path = snapshot.pathOf(entry);
                list(*below, path);
                if (below->m_exists)
                    entry.folder = std::move(below);
            } else {
                entry.size = qMax<qint64>(0, info.size());
            }
            snapshot.m_entries.push_back(std::move(entry));
        }
    }
};

FolderSnapshot FolderSnapshot::Take(const QString& path)
{
    FolderSnapshot snapshot;
    snapshot.m_path = WithoutTrailingSlash(path);
    FolderWalkPath walk;
    Walk::list(snapshot, walk);
    return snapshot;
}

QString FolderSnapshot::pathOf(const Entry& entry) const
{
    return m_path.endsWith(u'/') ? m_path + entry.name : m_path + u'/' + entry.name;
}

} // namespace kelvaro
