/*
 * Walks a folder snapshot depth first, in the order of its listed entries, and adds the path of
 * each audio file it finds; with no masks it adds nothing.
 */
#include "scan/AudioFiles.h"

namespace kelvaro {

namespace {

void collectIn(const FolderSnapshot& folder, const AudioMasks& masks, SortedTextList& list, const StopFlag& stop)
{
    for (const FolderSnapshot::Entry& entry : folder.entries()) {
        if (stop.load(std::memory_order_relaxed))
            break;
        if (entry.isDir) {
            // Only folders that the snapshot holds a listing of are entered.
            if (entry.folder && !IsSkippedFolderName(entry.name))
                collectIn(*entry.folder, masks, list, stop);
        } else if (masks.matches(entry.name)) {
            list.add(folder.pathOf(entry));
        }
    }
}

} // namespace

void CollectAudioFiles(const FolderSnapshot& folder, const AudioMasks& masks, SortedTextList& list, const StopFlag& stop)
{
    if (masks.isEmpty())
        return;
    collectIn(folder, masks, list, stop);
}

} // namespace kelvaro
