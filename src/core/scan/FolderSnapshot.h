#pragma once

#include "scan/FolderWalk.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kelvaro {

// One listing of an album folder and of every folder below it, taken once; the audio files, the
// CUE sheets, the covers, log and video and the folder's size are all read from it instead of
// listing the folder again for each. Entries are sorted as FolderEntries sorts them.
//
// Folders reached through a symbolic link are listed like any other, but a folder that the walk
// is already inside (a link back up the tree) is not listed again: its entry has no folder.
class FolderSnapshot {
public:
    struct Entry {
        QString name;
        bool isDir = false;
        bool isFile = false; // a regular file (links followed)
        // A folder that is itself no symbolic link, so that its ".." is the folder listing it.
        bool plainFolder = false;
        qint64 size = 0; // of the file or of what its link points to; 0 for folders and broken links
        std::unique_ptr<FolderSnapshot> folder; // the listing of a folder entry
    };

    // A folder's own entries, the folders among them not yet listed.
    using Listing = std::vector<Entry>;
    // A folder's listing as the album search took it, with the folder's id and, where the search
    // came down to it from its real parent, the id of that parent.
    struct Listed {
        Listing entries;
        FolderWalkPath::FolderId id;
        std::optional<FolderWalkPath::FolderId> parent;
    };

    // The path of the entry called `name` in `folder`.
    static QString PathIn(const QString& folder, const QString& name);

    // An empty snapshot when `path` is not a folder. `listed` is what the album search took of the
    // folder already; only the folders below are listed then.
    static FolderSnapshot Take(const QString& path, std::optional<Listed> listed = std::nullopt);

    // False when the path given to Take was no folder.
    bool exists() const { return m_exists; }
    // The folder's path, without a trailing "/".
    const QString& path() const { return m_path; }
    // The folder's device and inode; nothing when it is no folder.
    const std::optional<FolderWalkPath::FolderId>& id() const { return m_id; }
    // The path of an entry of this folder.
    QString pathOf(const Entry& entry) const;
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    class Walk;

    QString m_path;
    bool m_exists = false;
    std::optional<FolderWalkPath::FolderId> m_id;
    std::vector<Entry> m_entries;
};

} // namespace kelvaro
