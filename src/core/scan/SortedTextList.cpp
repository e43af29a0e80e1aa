/*
 * Keeps a QStringList ordered by a caseless comparison, with the exact comparison breaking ties,
 * and uses binary search for lookups and out-of-order inserts.
 */
#include "scan/SortedTextList.h"

#include "names/TextCase.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

int SortedTextList::compare(const QString& a, const QString& b) const
{
    const int caseless = CompareCaseless(a, b);
    // In IgnoreCase mode texts equal but for case compare as 0 and so are duplicates; in Exact
    // mode they fall through to the case-sensitive order, so "B" sorts before "b".
    if (caseless != 0 || m_duplicates == Duplicates::IgnoreCase)
        return caseless;
    return QString::compare(a, b, Qt::CaseSensitive);
}

qsizetype SortedTextList::lowerBound(const QString& text) const
{
    const auto it = std::lower_bound(m_items.cbegin(), m_items.cend(), text,
                                     [this](const QString& a, const QString& b) { return compare(a, b) < 0; });
    return it - m_items.cbegin();
}

bool SortedTextList::add(const QString& text)
{
    // Texts mostly come in order (folder listings are sorted) or again (the same artist on
    // every track): one comparison with the last tells.
    const int againstLast = m_items.isEmpty() ? -1 : compare(m_items.constLast(), text);
    if (againstLast == 0)
        return false;
    if (againstLast < 0) {
        m_items.append(text);
        return true;
    }
    // Only a text that sorts before the last item pays for the binary search and the shift of the
    // later items.
    const qsizetype pos = lowerBound(text);
    if (pos < m_items.size() && compare(m_items[pos], text) == 0)
        return false;
    m_items.insert(pos, text);
    return true;
}

void SortedTextList::addAll(QStringList texts)
{
    QStringList all = std::exchange(m_items, {});
    all.append(std::move(texts));
    // The stable sort keeps the earlier of equal texts first, so the loop below keeps the item
    // already there or the first one given.
    std::stable_sort(all.begin(), all.end(), [this](const QString& a, const QString& b) { return compare(a, b) < 0; });
    m_items.reserve(all.size());
    for (QString& text : all) {
        if (m_items.isEmpty() || compare(m_items.constLast(), text) != 0)
            m_items.append(std::move(text));
    }
}

bool SortedTextList::contains(const QString& text) const
{
    const qsizetype pos = lowerBound(text);
    return pos < m_items.size() && compare(m_items[pos], text) == 0;
}

} // namespace kelvaro
