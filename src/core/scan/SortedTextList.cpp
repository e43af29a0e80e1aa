#include "scan/SortedTextList.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

namespace {

// QString::compare without case, with ASCII folded here: paths are compared a dozen times for
// every name put in order, and mostly differ only near their end. From the first character
// beyond ASCII on (never inside a surrogate pair, as everything before it is ASCII) Qt's Unicode
// folding decides, so the order is Qt's to the letter.
int compareCaseless(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return QtPrivate::compareStrings(a.sliced(i), b.sliced(i), Qt::CaseInsensitive);
        const int foldedX = x >= u'A' && x <= u'Z' ? x + 32 : x;
        const int foldedY = y >= u'A' && y <= u'Z' ? y + 32 : y;
        if (foldedX != foldedY)
            return foldedX - foldedY;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int SortedTextList::compare(const QString& a, const QString& b) const
{
    const int caseless = compareCaseless(a, b);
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
