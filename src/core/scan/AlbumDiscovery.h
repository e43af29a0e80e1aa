#pragma once

#include "scan/AudioMasks.h"
#include "scan/FolderSnapshot.h"
#include "scan/FolderWalk.h"
#include "scan/SortedTextList.h"

#include <QString>

#include <atomic>
#include <optional>
#include <unordered_map>

namespace kelvaro {

using StopFlag = std::atomic<bool>;

// The entries of a folder (files and folders of every kind, hidden ones included, without "."
// and ".."), sorted by name without regard to case (names differing only in case in code point
// order) so that every walk sees them in one repeatable order. Names that are not UTF-8 are
// listed decoded, as DecodedFileName shows them; folders are not listed below.
FolderSnapshot::Listing FolderEntries(const QString& folder);

// A folder opened to be listed: its id comes from the open descriptor, so a walk checks it and
// lists it with one lookup of its path.
class OpenFolder {
public:
    explicit OpenFolder(const QString& folder);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    // Nothing when the path is no folder (links followed) or cannot be opened.
    const std::optional<FolderWalkPath::FolderId>& id() const { return m_id; }
    // The entries as FolderEntries gives them; empty when the folder could not be opened.
    FolderSnapshot::Listing list();

private:
    int m_fd = -1;
    std::optional<FolderWalkPath::FolderId> m_id;
};

// Folders that the walks never enter: the recycle bin and the volume information of drives
// formatted elsewhere (exact, case-sensitive names).
bool IsSkippedFolderName(const QString& name);

// The listing the search took of each album folder, by the album's path, so that the analysis
// need not list the folder again.
using AlbumListings = std::unordered_map<QString, FolderSnapshot::Listed>;

// Adds to `albums` every folder below (and including) `folder` that directly holds an audio
// file, and its listing to `listings` when given. A folder's entries are looked at in order until
// the first audio file: sub-folders met before it are searched too, those after it are not (their
// files belong to the album anyway). Stops at the next entry once `stop` is set. `threads`
// threads look in folders at once; the result is the same for any number.
void FindAlbumFolders(const QString& folder, const AudioMasks& masks, SortedTextList& albums, const StopFlag& stop,
                      AlbumListings* listings = nullptr, int threads = 1);

} // namespace kelvaro
