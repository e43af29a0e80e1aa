#include "scan/FolderWalk.h"

#include <QFileInfo>

#include <utility>

namespace kelvaro {

FolderWalkPath::Entered::Entered(FolderWalkPath* path, QString canonical)
    : m_path(path)
    , m_canonical(std::move(canonical))
{
}

FolderWalkPath::Entered::Entered(Entered&& other) noexcept
    : m_path(std::exchange(other.m_path, nullptr))
    , m_canonical(std::move(other.m_canonical))
{
}

FolderWalkPath::Entered::~Entered()
{
    if (m_path)
        m_path->m_inside.remove(m_canonical);
}

bool FolderWalkPath::leadsBackUp(const QString& canonical) const
{
    const QString asParent = canonical.endsWith(u'/') ? canonical : canonical + u'/';
    for (const QString& inside : m_inside) {
        if (inside == canonical || inside.startsWith(asParent))
            return true;
    }
    return false;
}

FolderWalkPath::Entered FolderWalkPath::enter(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return Entered(nullptr, {});
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || leadsBackUp(canonical))
        return Entered(nullptr, {});
    m_inside.insert(canonical);
    return Entered(this, std::move(canonical));
}

} // namespace kelvaro
