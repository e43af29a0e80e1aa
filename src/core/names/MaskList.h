#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro {

// Reorders a list longest text first; of texts of equal length the one that stood later comes
// first. Empty texts are dropped.
void SortByLengthDesc(QStringList& list);

// One of the four mask lists as its combo box holds it: the items, the text in the edit field
// (a list item or something the user typed) and the selected item.
struct MaskList
{
    QStringList items;
    QString text;
    qsizetype current = -1; // the selected item, -1 for none
};

enum class AddMaskResult {
    Added,         // the text is in the list now, and selected
    AlreadyListed, // an item equal to it in any letter case was there already; that one is selected
    Empty,         // nothing was left of the text after trimming
};

// Adds the current text, without blanks, "_" and "\" at its ends, and keeps the list longest
// first. When the list holds it already (letter case ignored, so "%n - %t" counts as
// "%N - %T" here although the name check tells them apart), the caller says
// "Такой шаблон уже был добавлен!" and gives the combo box the focus again.
// The generator's path mask list is rebuilt from the items after an add or a delete.
AddMaskResult AddMask(MaskList& list);

// Removes the selected item and selects the first one. The only item goes even when it is not
// selected, and takes the text with it; with several items and none selected nothing goes.
void DeleteMask(MaskList& list);

} // namespace kelvaro
