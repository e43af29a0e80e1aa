#pragma once

#include "scan/AlbumDiscovery.h"
#include "scan/AudioMasks.h"
#include "scan/FolderSnapshot.h"
#include "scan/SortedTextList.h"

#include <QString>

namespace kelvaro {

// Adds to `list` the full path of every audio file anywhere below `folder` (sub-folders
// included, except the recycle bin and the volume information folder), so that the list holds
// an album's tracks sorted by path without regard to case. Unlike the album discovery the walk
// does not stop at the first audio file. Once `stop` is set it ends at the next entry; the list
// keeps what was collected.
void CollectAudioFiles(const FolderSnapshot& folder, const AudioMasks& masks, SortedTextList& list, const StopFlag& stop);

} // namespace kelvaro
