/*
 * Checks that both trims drop codes 0 to 32 at the ends, the trailing one only at the end, while
 * inner zeros and higher codes stay, for bytes and strings alike.
 */
#include "readers/ReaderText.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro {
namespace {

using namespace Qt::StringLiterals;

TEST(ReaderText, TrimsCodesZeroToThirtyTwoOnly)
{
    struct Case {
        QByteArray text;
        QByteArray both;
        QByteArray trailing;
    };
    const std::vector<Case> cases = {
        {"\0\x01 ab \x1F\0"_ba, "ab", "\0\x01 ab"_ba},
        {"ab\0cd\0 "_ba, "ab\0cd"_ba, "ab\0cd"_ba},
        // Bytes from 0x80 up are letters in the code page, not padding.
        {"\xA0x\xFF", "\xA0x\xFF", "\xA0x\xFF"},
        {"!x~", "!x~", "!x~"},
        {"\t\r\n ", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toHex().toStdString());
        EXPECT_EQ(TrimControlAndBlank(c.text), c.both);
        EXPECT_EQ(TrimTrailingControlAndBlank(c.text), c.trailing);
    }

    // U+00A0 is above 32, so trimming from the end stops there and keeps the space before it.
    EXPECT_EQ(TrimControlAndBlank(u"\0\t Имя \u00A0\r\n"_s), u"Имя \u00A0"_s);
}

} // namespace
} // namespace kelvaro
