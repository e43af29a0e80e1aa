#include "scan/AlbumDiscovery.h"

#include "io/Paths.h"

#include <QDir>
#include <QSet>

namespace kelvaro {

namespace {

// `ancestors` holds the canonical paths of the folders being walked, so a symbolic link that
// points back up the tree is not followed round and round.
void findIn(const QString& folder, const AudioMasks& masks, SortedTextList& albums, const StopFlag& stop,
            QSet<QString>& ancestors)
{
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir())
        return;
    const QString canonical = folderInfo.canonicalFilePath();
    if (ancestors.contains(canonical))
        return;
    ancestors.insert(canonical);

    for (const QFileInfo& entry : FolderEntries(folder)) {
        if (stop.load(std::memory_order_relaxed))
            break;
        if (entry.isDir()) {
            if (!IsSkippedFolderName(entry.fileName()))
                findIn(entry.filePath(), masks, albums, stop, ancestors);
        } else if (masks.matches(entry.fileName())) {
            albums.add(WithoutTrailingSlash(folder));
            break;
        }
    }
    ancestors.remove(canonical);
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
    QSet<QString> ancestors;
    findIn(folder, masks, albums, stop, ancestors);
}

} // namespace kelvaro
