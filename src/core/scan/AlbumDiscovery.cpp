#include "scan/AlbumDiscovery.h"

#include "io/Paths.h"
#include "scan/FolderWalk.h"

#include <QDir>

namespace kelvaro {

namespace {

void findIn(const QString& folder, const AudioMasks& masks, SortedTextList& albums, const StopFlag& stop,
            FolderWalkPath& path)
{
    const auto entered = path.enter(folder);
    if (!entered)
        return;
    for (const QFileInfo& entry : FolderEntries(folder)) {
        if (stop.load(std::memory_order_relaxed))
            break;
        if (entry.isDir()) {
            if (!IsSkippedFolderName(entry.fileName()))
                findIn(entry.filePath(), masks, albums, stop, path);
        } else if (masks.matches(entry.fileName())) {
            albums.add(WithoutTrailingSlash(folder));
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

void FindAlbumFolders(const QString& folder, const AudioMasks& masks, SortedTextList& albums, const StopFlag& stop)
{
    if (masks.isEmpty())
        return;
    FolderWalkPath path;
    findIn(folder, masks, albums, stop, path);
}

} // namespace kelvaro
