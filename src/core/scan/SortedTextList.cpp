#include "scan/SortedTextList.h"

#include <algorithm>

namespace kelvaro {

qsizetype SortedTextList::lowerBound(const QString& text) const
{
    const auto it = std::lower_bound(m_items.cbegin(), m_items.cend(), text, [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return it - m_items.cbegin();
}

bool SortedTextList::add(const QString& text)
{
    const qsizetype pos = lowerBound(text);
    if (pos < m_items.size() && QString::compare(m_items[pos], text, Qt::CaseInsensitive) == 0)
        return false;
    m_items.insert(pos, text);
    return true;
}

bool SortedTextList::contains(const QString& text) const
{
    const qsizetype pos = lowerBound(text);
    return pos < m_items.size() && QString::compare(m_items[pos], text, Qt::CaseInsensitive) == 0;
}

} // namespace kelvaro
