#pragma once

#include "scan/AlbumDiscovery.h"
#include "scan/AlbumRowUpdate.h"
#include "scan/ScanOptions.h"
#include "scan/Volumes.h"

#include <optional>

namespace kelvaro {

// The one entry into the analysis of an album folder, shared by the scan and the rescan.
// An analyzer owns its working state and is used by one thread at a time.
class AlbumAnalyzer {
public:
    explicit AlbumAnalyzer(const VolumeQuery& volumes);

    // What the album's row becomes under the given options, or nothing when the folder is gone
    // (nothing is written then). `stop` ends the collection of the album's files early; the
    // album is still finished.
    std::optional<AlbumRowUpdate> AnalyzeAlbum(const QString& albumPath, const ScanOptions& options, const StopFlag& stop);

private:
    const VolumeQuery& m_volumes;
};

} // namespace kelvaro
