#pragma once

#include "scan/AlbumDiscovery.h"
#include "scan/AlbumRowUpdate.h"

#include <optional>

namespace kelvaro {

// The one entry into the analysis of an album folder, shared by the scan and the rescan.
// An analyzer owns its working state and is used by one thread at a time.
class AlbumAnalyzer {
public:
    // What the album's row becomes, or nothing when the folder is gone (nothing is written then).
    // `stop` ends the collection of the album's files early; the album is still finished.
    std::optional<AlbumRowUpdate> AnalyzeAlbum(const QString& albumPath, const StopFlag& stop);
};

} // namespace kelvaro
