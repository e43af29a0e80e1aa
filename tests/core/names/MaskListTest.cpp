/*
 * Checks the mask list operations: sorting masks longest first, adding the typed text as a mask,
 * and deleting a mask. AddMask and DeleteMask take a MaskList of items, typed text and current
 * index, and each case compares all three after the call, so both the stored list and what the
 * combo box shows are covered.
 */
#include "names/MaskList.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro {
namespace {

using namespace Qt::StringLiterals;

TEST(MaskList, SortByLengthDescPutsLaterTiesFirstAndDropsEmptyTexts)
{
    // Lengths are 1, 3, 2, 0, 2, 1: "bbb" leads, of the two-letter ties the later "dd" comes
    // before "cc", "e" comes before "a", and the empty entry is gone.
    QStringList list {u"a"_s, u"bbb"_s, u"cc"_s, u""_s, u"dd"_s, u"e"_s};
    SortByLengthDesc(list);
    EXPECT_EQ(list, (QStringList {u"bbb"_s, u"dd"_s, u"cc"_s, u"e"_s, u"a"_s}));
}

TEST(MaskList, AddMaskTrimsKeepsLongestFirstAndRefusesDuplicates)
{
    struct Case
    {
        QStringList items;
        QString text;
        AddMaskResult result;
        QStringList itemsAfter;
        qsizetype current;
        QString textAfter;
    };
    // The typed text is trimmed of blanks, "_" and "\" before it is stored and written back, and
    // the new mask goes in by length, so "%B - %Y - %A" lands at 0 ahead of "%B - %A" and current
    // points at it. Text that trims to nothing leaves current at -1 and the text empty.
    const std::vector<Case> cases = {
        {{}, uR"(\%B - %Y - %A\)"_s, AddMaskResult::Added, {u"%B - %Y - %A"_s}, 0, u"%B - %Y - %A"_s},
        {{u"%B - %Y - %A"_s}, u"_%N - %T_"_s, AddMaskResult::Added, {u"%B - %Y - %A"_s, u"%N - %T"_s}, 1,
         u"%N - %T"_s},
        {{u"%B - %Y - %A"_s}, u" \t%B - %A _"_s, AddMaskResult::Added, {u"%B - %Y - %A"_s, u"%B - %A"_s}, 1,
         u"%B - %A"_s},
        {{u"%B - %A"_s}, u"%B - %Y - %A"_s, AddMaskResult::Added, {u"%B - %Y - %A"_s, u"%B - %A"_s}, 0,
         u"%B - %Y - %A"_s},
        // Letter case is ignored here, although the name check tells "%n" from "%N".
        {{u"%B - %Y - %A"_s, u"%N - %T"_s}, u"%n - %t"_s, AddMaskResult::AlreadyListed,
         {u"%B - %Y - %A"_s, u"%N - %T"_s}, 1, u"%N - %T"_s},
        {{u"%B - %Y - %A"_s}, uR"(_\_\)"_s, AddMaskResult::Empty, {u"%B - %Y - %A"_s}, -1, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        MaskList list {c.items, c.text, -1};
        EXPECT_EQ(AddMask(list), c.result);
        EXPECT_EQ(list.items, c.itemsAfter);
        EXPECT_EQ(list.current, c.current);
        EXPECT_EQ(list.text, c.textAfter);
    }
}

TEST(MaskList, DeleteMaskRemovesTheSelectedOrTheOnlyItemAndSelectsTheFirst)
{
    struct Case
    {
        MaskList before;
        MaskList after;
    };
    // A selected item is removed and the first remaining item becomes current with its text; with
    // nothing selected and two items, nothing is removed but the first is still selected. An empty
    // list is left as it was.
    const std::vector<Case> cases = {
        // The only item goes even when the user typed something else, and the text with it.
        {{{u"%N - %T"_s}, u"typed"_s, -1}, {{}, u""_s, -1}},
        {{{u"%B - %Y - %A"_s, u"%B - %A"_s, u"%A"_s}, u"%B - %A"_s, 1}, {{u"%B - %Y - %A"_s, u"%A"_s}, u"%B - %Y - %A"_s, 0}},
        {{{u"%B - %Y - %A"_s, u"%B - %A"_s}, u"%B - %Y - %A"_s, 0}, {{u"%B - %A"_s}, u"%B - %A"_s, 0}},
        {{{u"%B - %Y - %A"_s, u"%B - %A"_s}, u"typed"_s, -1}, {{u"%B - %Y - %A"_s, u"%B - %A"_s}, u"%B - %Y - %A"_s, 0}},
        {{{}, u"typed"_s, -1}, {{}, u"typed"_s, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.items.join(u'|').toStdString());
        MaskList list = c.before;
        DeleteMask(list);
        EXPECT_EQ(list.items, c.after.items);
        EXPECT_EQ(list.text, c.after.text);
        EXPECT_EQ(list.current, c.after.current);
    }
}

} // namespace
} // namespace kelvaro
