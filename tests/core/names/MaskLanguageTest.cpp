#include "names/MaskLanguage.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro {
namespace {

struct ConversionCase
{
    const char16_t* mask;
    const char16_t* path;
    const char16_t* folder;
    const char16_t* nameLeadZero;
    const char16_t* name;
};

TEST(MaskLanguage, ConversionsEscapeAndReplaceByUse)
{
    const std::vector<ConversionCase> cases = {
        {u"%B - %Y - %A", uR"(([^\\]+?) - (19\d\d|20\d\d|'0\d|'\d\d|' \d\d) - ([^\\]+?))",
         uR"(\\(.*) - (19\d\d|2\d\d\d) - (.*))", uR"((.*) - (\d\d\d\d) - (.*))", uR"((.*) - (\d\d\d\d) - (.*))"},
        // Path and folder masks take placeholders in any letter case; name masks only capitals.
        {u"%b - %y - %a", uR"(([^\\]+?) - (19\d\d|20\d\d|'0\d|'\d\d|' \d\d) - ([^\\]+?))",
         uR"(\\(.*) - (19\d\d|2\d\d\d) - (.*))", u"%b - %y - %a", u"%b - %y - %a"},
        {u"%N - %T", u"%N - %T", uR"(\\%N - %T)", uR"((0\d|\d\d) - (.*))", uR"((\d\d|\d) - (.*))"},
        {u"%n - %t", u"%n - %t", uR"(\\%n - %t)", u"%n - %t", u"%n - %t"},
        {u"Live (%Y)", uR"(Live \((19\d\d|20\d\d|'0\d|'\d\d|' \d\d)\))", uR"(\\Live \((19\d\d|2\d\d\d)\))",
         uR"(Live \((\d\d\d\d)\))", uR"(Live \((\d\d\d\d)\))"},
        // The backslash is escaped first, so later escapes are not doubled; only path masks
        // escape the dot.
        {uR"([%B]{x}.\)", uR"(\[([^\\]+?)\]\{x\}\.\\)", uR"(\\\[(.*)\]\{x\}.\\)", uR"(\[(.*)\]\{x\}.\\)",
         uR"(\[(.*)\]\{x\}.\\)"},
        {uR"(%B\%F)", uR"(([^\\]+?)\\([^\\]+?))", uR"(\\(.*)\\%F)", uR"((.*)\\%F)", uR"((.*)\\%F)"},
        // "%" before anything else is literal, a lone "%" at the end too; "*+?|^$" keep their meaning.
        {u"%%B 100% *+?|^$ %", uR"(%([^\\]+?) 100% *+?|^$ %)", uR"(\\%(.*) 100% *+?|^$ %)", uR"(%(.*) 100% *+?|^$ %)",
         uR"(%(.*) 100% *+?|^$ %)"},
        {u"", u"", uR"(\\)", u"", u""},
    };
    for (const ConversionCase& c : cases) {
        const QString mask = QString::fromUtf16(c.mask);
        SCOPED_TRACE(mask.toStdString());
        EXPECT_EQ(PathMaskToRegex(mask), QString::fromUtf16(c.path));
        EXPECT_EQ(FolderMaskToRegex(mask), QString::fromUtf16(c.folder));
        EXPECT_EQ(NameMaskToRegex(mask, true), QString::fromUtf16(c.nameLeadZero));
        EXPECT_EQ(NameMaskToRegex(mask, false), QString::fromUtf16(c.name));
    }
}

struct BrokenMaskCase
{
    const char16_t* mask;
    MaskUse use;
    const char16_t* head;
    const char16_t* tail;
    qsizetype offset; // in the mask
};

// A mask that does not compile is reported against the mask as the user wrote it, not against
// the pattern made from it.
TEST(MaskLanguage, BrokenMasksAreReportedAtTheirPlaceInTheMask)
{
    const std::vector<BrokenMaskCase> cases = {
        {u"*%B - %Y - %A", MaskUse::Path, u"", uR"(\\Track.ext)", 0},
        {u"+%B", MaskUse::Path, u"", uR"(\\Track.ext)", 0},
        {u"%B - %A |*", MaskUse::Path, u"", uR"(\\Track.ext)", 9},
        {u"%B - **", MaskUse::Folder, u"", u"", 6},
        {u"%N - %T?+*", MaskUse::Name, u"^", uR"(\Q.mp3\E$)", 9},
        {u"*%N", MaskUse::Name, u"^", uR"(\Q.mp3\E$)", 0},
    };
    for (const BrokenMaskCase& c : cases) {
        const QString mask = QString::fromUtf16(c.mask);
        SCOPED_TRACE(mask.toStdString());
        const MaskRegex compiled =
            CompileMask(mask, c.use, true, QString::fromUtf16(c.head), QString::fromUtf16(c.tail));
        EXPECT_FALSE(compiled.regex.isValid());
        ASSERT_TRUE(compiled.error.has_value());
        EXPECT_EQ(compiled.error->mask, mask);
        EXPECT_FALSE(compiled.error->message.isEmpty());
        EXPECT_EQ(compiled.error->offset, c.offset);
    }

    const MaskRegex fine = CompileMask(QStringLiteral("%B - %Y - %A"), MaskUse::Path, false, {}, {});
    EXPECT_TRUE(fine.regex.isValid());
    EXPECT_FALSE(fine.error.has_value());
}

} // namespace
} // namespace kelvaro
