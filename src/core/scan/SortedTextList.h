#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro {

// A list kept sorted without regard to letter case that ignores duplicates (a text equal to an
// item but for letter case is a duplicate too). Album folders and the per-album value sets of
// the analysis are kept this way.
class SortedTextList {
public:
    // Returns false when an equal item was already there.
    bool add(const QString& text);
    bool contains(const QString& text) const;
    void clear() { m_items.clear(); }

    int size() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QString& at(int i) const { return m_items.at(i); }
    const QStringList& items() const { return m_items; }

private:
    qsizetype lowerBound(const QString& text) const;

    QStringList m_items;
};

} // namespace kelvaro
