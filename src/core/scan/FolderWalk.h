#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kelvaro {

// The folders a recursive walk is inside, by device and inode. Walks follow symbolic links to
// folders like any other folder, so a link that points back up the tree would take them round
// and round, or out of the folder the walk started in (an album's link "up -> .." would add its
// sibling albums' tracks); entering a folder that is already on the way down, or one above the
// walk's first folder, is refused instead. One stat per folder tells, where resolving the
// canonical path would read every link on the way.
//
// A copy taken while inside a folder goes on from there: a search that hands the folders below
// to other threads gives each a copy of the path down to it.
class FolderWalkPath {
public:
    using FolderId = std::pair<quint64, quint64>; // device, inode

    // Holds a folder on the path for as long as the walk is inside it. Converts to false when
    // the folder was refused: it is not a folder, or the walk is already inside it.
    class Entered {
    public:
        Entered(Entered&& other) noexcept;
        Entered(const Entered&) = delete;
        Entered& operator=(const Entered&) = delete;
        Entered& operator=(Entered&&) = delete;
        ~Entered();

        explicit operator bool() const { return m_path != nullptr; }

    private:
        friend class FolderWalkPath;
        Entered(FolderWalkPath* path, FolderId id);

        FolderWalkPath* m_path;
        FolderId m_id;
    };

    [[nodiscard]] Entered enter(const QString& folder);
    // The same for a folder whose id the caller has taken already (nothing: no folder), and, when
    // the caller knows it, the id of its real parent, which a walk's first folder needs.
    [[nodiscard]] Entered enter(const QString& folder, const std::optional<FolderId>& id,
                                const std::optional<FolderId>& parent = std::nullopt);

    // What lies above a walk's first folder is remembered by its parent for the rest of a scan.
    // A scan and a rescan call this before their first walk, so nothing of an earlier one counts.
    static void StartNewWalks();

private:
    // From the walk's first folder down; a few folders deep, so a copy is cheap.
    std::vector<FolderId> m_inside;
    // The parents of the folder the walk started in, shared by every walk below the same parent.
    std::shared_ptr<const std::set<FolderId>> m_above;
};

} // namespace kelvaro
