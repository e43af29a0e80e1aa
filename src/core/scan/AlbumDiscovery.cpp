#include "scan/AlbumDiscovery.h"

#include "io/Paths.h"
#include "scan/FolderWalk.h"

#include <QDir>

namespace kelvaro {

namespace {

void findIn(const QString& folder, const AudioMasks& masks, SortedTextList& albums, const StopFlag& stop,
            FolderWalkPath& path, AlbumListings* listings)
{
    const auto entered = path.enter(folder);
    if (!entered)
        return;
    const QFileInfoList entries = FolderEntries(folder);
    for (const QFileInfo& entry : entries) {
        if (stop.load(std::memory_order_relaxed))
            break;
        if (entry.isDir()) {
            if (!IsSkippedFolderName(entry.fileName()))
                findIn(entry.filePath(), masks, albums, stop, path, listings);
        } else if (masks.matches(entry.fileName())) {
            const QString album = WithoutTrailingSlash(folder);
            if (albums.add(album) && listings)
                (*listings)[album] = FolderSnapshot::ListingOf(entries);
            break;
        }
    }
}

} // namespace

QFileInfoList FolderEntries(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

bool IsSkippedFolderName(const QString& name)
{
    return name == QLatin1String("RECYCLER") || name == QLatin1String("System Volume Information");
}

void FindAlbumFolders(const QString& folder, const AudioMasks& masks, SortedTextList& albums, const StopFlag& stop,
                      AlbumListings* listings)
{
    if (masks.isEmpty())
        return;
    FolderWalkPath path;
    findIn(folder, masks, albums, stop, path, listings);
}

} // namespace kelvaro
