#pragma once

#include "names/MaskLanguage.h"
#include "scan/AlbumDiscovery.h"
#include "scan/AlbumRowUpdate.h"
#include "scan/AudioMasks.h"
#include "scan/ScanOptions.h"
#include "scan/TrackReader.h"
#include "scan/Volumes.h"

#include <functional>
#include <optional>

namespace kelvaro {

// The one entry into the analysis of an album folder, shared by the scan and the rescan: reads
// every track, gathers the distinct values of every attribute and works out each cell, its
// colour and the ERRORS codes. An analyzer owns its readers and is used by one thread at a time.
class AlbumAnalyzer {
public:
    explicit AlbumAnalyzer(const VolumeQuery& volumes);

    // What the album's row becomes under the given options, or nothing when the folder is gone
    // or holds no audio file (nothing is written then). `stop` ends the collection of the
    // album's files early; the album is still finished with what was collected. `listing` is the
    // folder's own listing when the album search has taken it already.
    std::optional<AlbumRowUpdate> AnalyzeAlbum(const QString& albumPath, const ScanOptions& options, const StopFlag& stop,
                                               std::optional<FolderSnapshot::Listed> listing = std::nullopt);

    // The volumes to ask instead of those given at construction, for the albums of one scan (a
    // cache of them); nullptr goes back to those.
    void setScanVolumes(const VolumeQuery* volumes) { m_scanVolumes = volumes; }

    // Called for every user mask that is not a valid pattern; the album then gets its G, F or T.
    void setBrokenMaskHandler(std::function<void(const MaskError&)> handler) { m_brokenMask = std::move(handler); }

private:
    struct Album;
    // Reads the album's tracks into it; returns how many were there to read.
    int readTracks(Album& album, const ScanOptions& options);
    void writeRow(Album& album, const ScanOptions& options, AlbumRowUpdate& row) const;
    void reportBrokenMask(const std::optional<MaskError>& error) const;
    const QStringList& pathMaskList(const QStringList& generatorMasks);

    const VolumeQuery& m_volumes;
    const VolumeQuery* m_scanVolumes = nullptr;
    AudioMasks m_masks;
    TrackReader m_tracks;
    std::function<void(const MaskError&)> m_brokenMask;
    QStringList m_pathMaskSource;
    QStringList m_pathMaskList;
};

} // namespace kelvaro
