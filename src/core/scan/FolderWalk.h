#pragma once

#include <QSet>
#include <QString>

namespace kelvaro {

// The folders a recursive walk is inside, by canonical path. Walks follow symbolic links to
// folders like any other folder, so a link that points back up the tree would take them round
// and round, or out of the folder the walk started in (an album's link "up -> .." would add its
// sibling albums' tracks); entering a folder that is already on the way down, or a parent of
// one, is refused instead.
class FolderWalkPath {
public:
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
        Entered(FolderWalkPath* path, QString canonical);

        FolderWalkPath* m_path;
        QString m_canonical;
    };

    [[nodiscard]] Entered enter(const QString& folder);

private:
    // The folder is one the walk is inside, or a parent of one.
    bool leadsBackUp(const QString& canonical) const;

    QSet<QString> m_inside;
};

} // namespace kelvaro
