/*
 * Keeps a mask combo box's items, edit text and selection in step. Adding trims the text, rejects
 * an empty result or a case-insensitive duplicate, and re-sorts the items longest first. Deleting
 * removes the selected item. Both leave the selection through select, which sets the text to the
 * chosen item or empties it for none.
 */
#include "names/MaskList.h"

#include "names/TextCase.h"

#include <algorithm>

namespace kelvaro {

namespace {

void select(MaskList& list, qsizetype index)
{
    list.current = index;
    list.text = index >= 0 ? list.items[index] : QString();
}

} // namespace

void SortByLengthDesc(QStringList& list)
{
    // Reversed first, so that a stable sort puts the later of two equally long texts first.
    std::reverse(list.begin(), list.end());
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // Empty texts have length zero, so the sort has already moved them to the end.
    list.removeAll(QString());
}

AddMaskResult AddMask(MaskList& list)
{
    const QString mask = TrimChars(list.text, QStringLiteral("_ \\"));
    if (mask.isEmpty()) {
        select(list, -1);
        return AddMaskResult::Empty;
    }
    const auto existing = std::find_if(list.items.cbegin(), list.items.cend(), [&](const QString& item) {
        return item.compare(mask, Qt::CaseInsensitive) == 0;
    });
    if (existing != list.items.cend()) {
        select(list, existing - list.items.cbegin());
        return AddMaskResult::AlreadyListed;
    }
    list.items.append(mask);
    SortByLengthDesc(list.items);
    // Sorting moves items, so the new position is looked up again; no item equals the new mask in
    // any letter case, so the exact match is the one just appended.
    select(list, list.items.indexOf(mask));
    return AddMaskResult::Added;
}

void DeleteMask(MaskList& list)
{
    if (list.items.size() == 1) {
        list.items.clear();
        list.text.clear();
    } else if (list.current >= 0 && list.current < list.items.size()) {
        list.items.removeAt(list.current);
    }
    if (list.items.isEmpty())
        list.current = -1;
    else
        select(list, 0);
}

} // namespace kelvaro
