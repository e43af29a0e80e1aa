#pragma once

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
        qint64 size = 0; // of the file or of what its link points to; 0 for folders and broken links
        std::unique_ptr<FolderSnapshot> folder; // the listing of a folder entry
    };

    // A folder's own entries, the folders among them not yet listed.
    using Listing = std::vector<Entry>;

    // The path of the entry called `name` in `folder`.
    static QString PathIn(const QString& folder, const QString& name);

    // An empty snapshot when `path` is not a folder. `listing` is the folder's own listing when the
    // album search has taken it already; only the folders below are listed then.
    static FolderSnapshot Take(const QString& path, std::optional<Listing> listing = std::nullopt);

    // False when the path given to Take was no folder.
    bool exists() const { return m_exists; }
    // The folder's path, without a trailing "/".
    const QString& path() const { return m_path; }
    // The path of an entry of this folder.
    QString pathOf(const Entry& entry) const;
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    class Walk;

    QString m_path;
    bool m_exists = false;
    std::vector<Entry> m_entries;
};

} // namespace kelvaro
