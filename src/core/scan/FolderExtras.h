#pragma once

#include "scan/FolderSnapshot.h"
#include "scan/Volumes.h"

#include <QString>

#include <optional>

namespace kelvaro {

// What an album folder carries besides its audio. The three searches look at every file below
// the folder, sub-folders included, but never enter "RECYCLER" or "System Volume Information";
// a folder that cannot be read counts as empty.
bool HasCovers(const FolderSnapshot& folder); // .jpg .jpeg .gif .bmp .png .tif, in any letter case
bool HasLog(const FolderSnapshot& folder);    // .log
bool HasVideo(const FolderSnapshot& folder);  // .avi .mpeg .mpg .mov .dat .vob .wmv .m2v

// Bytes of every file below the folder, the recycle bin and volume information folders
// included; files count with their full size (a sparse file with its apparent size).
quint64 AlbumFolderSize(const FolderSnapshot& folder);

// The DISC ID of an album: the identifier typed into the top panel, or, when that is empty,
// the label of the volume that holds the album.
QString DiscIdentifier(const QString& edID, const VolumeQuery& volumes, const QString& albumPath,
                       std::optional<quint64> device = std::nullopt);

// The NOTE column's contents text: "Tracks" for an album of tracks, "Image & CUE" for a lossless
// image, nothing for a lossy image; then " & LOG", " & Covers" and " & Video" for what the folder
// holds. A lossy image with a log thus gives " & LOG", leading space and all.
QString ContentsText(bool imageMode, bool lossless, bool covers, bool log, bool video);

} // namespace kelvaro
