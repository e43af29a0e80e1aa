#include "scan/AudioFiles.h"

#include "io/Paths.h"
#include "scan/FolderWalk.h"

#include <QFileInfo>

namespace kelvaro {

namespace {

void collectIn(const QString& folder, const AudioMasks& masks, SortedTextList& list, const StopFlag& stop,
               FolderWalkPath& path)
{
    const auto entered = path.enter(folder);
    if (!entered)
        return;

    QString prefix = WithoutTrailingSlash(folder);
    if (!prefix.endsWith(u'/'))
        prefix += u'/';
    for (const QFileInfo& entry : FolderEntries(folder)) {
        if (stop.load(std::memory_order_relaxed))
            break;
        if (entry.isDir()) {
            if (!IsSkippedFolderName(entry.fileName()))
                collectIn(entry.filePath(), masks, list, stop, path);
        } else if (masks.matches(entry.fileName())) {
            list.add(prefix + entry.fileName());
        }
    }
}

} // namespace

void CollectAudioFiles(const QString& folder, const AudioMasks& masks, SortedTextList& list, const StopFlag& stop)
{
    if (masks.isEmpty())
        return;
    FolderWalkPath path;
    collectIn(folder, masks, list, stop, path);
}

} // namespace kelvaro
