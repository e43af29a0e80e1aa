#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro {

// A list kept sorted without regard to letter case that ignores duplicates. For the per-album
// value sets of the analysis a text equal to an item but for letter case is a duplicate too;
// paths are kept with exact duplicates only, since on a case-sensitive file system "b" and
// "B" are two folders (texts equal but for case then sort by their exact order).
class SortedTextList {
public:
    enum class Duplicates { IgnoreCase, Exact };

    SortedTextList() = default;
    explicit SortedTextList(Duplicates duplicates) : m_duplicates(duplicates) {}

    // Returns false when an equal item was already there.
    bool add(const QString& text);
    // Adds many texts at once, sorted once rather than inserted one by one; of equal texts the
    // one already there, or else the first given, is kept.
    void addAll(QStringList texts);
    bool contains(const QString& text) const;
    void clear() { m_items.clear(); }

    int size() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QString& at(int i) const { return m_items.at(i); }
    const QStringList& items() const { return m_items; }

private:
    qsizetype lowerBound(const QString& text) const;
    int compare(const QString& a, const QString& b) const;

    Duplicates m_duplicates = Duplicates::IgnoreCase;
    QStringList m_items;
};

} // namespace kelvaro
