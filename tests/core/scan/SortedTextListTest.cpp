#include "scan/SortedTextList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro {
namespace {

// The list's order is QString::compare without case, then with it; its own ASCII folding must
// not change a single place, whatever the texts hold beyond ASCII.
TEST(SortedTextList, OrderIsQtsCaselessOrder)
{
    const QStringList texts = {
        QStringLiteral("/m/Band - Album"), QStringLiteral("/m/band - album"), QStringLiteral("/m/Band_Album"),
        QStringLiteral("/m/Band[2]"),      QStringLiteral("/m/Band Z"),       QStringLiteral("/m/BAND"),
        QStringLiteral("/m/Кино - Звезда"), QStringLiteral("/m/КИНО - звезда"), QStringLiteral("/m/Ёлка"),
        QStringLiteral("/m/Straße"),       QStringLiteral("/m/STRASSE"),      QStringLiteral("/m/Émile"),
        QStringLiteral("/m/emile"),        QString::fromUtf16(u"/m/\U0001D400x"), QString::fromUtf16(u"/m/\U0001D41Ax"),
        QStringLiteral("/m/a/b"),          QStringLiteral("/m/a b"),          QStringLiteral("/m/"),
    };
    for (const auto duplicates : {SortedTextList::Duplicates::Exact, SortedTextList::Duplicates::IgnoreCase}) {
        SortedTextList list(duplicates);
        for (const QString& text : texts)
            list.add(text);
        QStringList expected;
        for (const QString& text : texts) {
            const bool known = std::any_of(expected.cbegin(), expected.cend(), [&](const QString& e) {
                return duplicates == SortedTextList::Duplicates::Exact ? e == text
                                                                       : QString::compare(e, text, Qt::CaseInsensitive) == 0;
            });
            if (!known)
                expected.append(text);
        }
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            const int caseless = QString::compare(a, b, Qt::CaseInsensitive);
            return caseless != 0 ? caseless < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
        });
        EXPECT_EQ(list.items(), expected);

        // Many at once give the same list, keeping the text that was there or came first.
        SortedTextList many(duplicates);
        for (const QString& text : texts.first(5))
            many.add(text);
        many.addAll(texts.sliced(3));
        EXPECT_EQ(many.items(), expected);
    }
}

} // namespace
} // namespace kelvaro
