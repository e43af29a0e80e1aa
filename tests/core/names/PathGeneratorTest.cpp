#include "names/PathGenerator.h"

#include "LinuxPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro {
namespace {

using namespace Qt::StringLiterals;

using test::linuxPath;

TEST(PathGenerator, MaskListHoldsEveryMaskWithAndWithoutDiscFolderLongestFirst)
{
    struct Case
    {
        QStringList masks;
        QStringList list;
    };
    const std::vector<Case> cases = {
        {{u"%B - %Y - %A"_s}, {uR"(%B - %Y - %A\%F)"_s, u"%B - %Y - %A"_s}},
        {{u"%B - %A"_s, u"%B - %Y - %A"_s},
         {uR"(%B - %Y - %A\%F)"_s, u"%B - %Y - %A"_s, uR"(%B - %A\%F)"_s, u"%B - %A"_s}},
        // Equally long: the one added later comes first.
        {{u"%A (%Y)"_s, u"%B - %A"_s}, {uR"(%B - %A\%F)"_s, uR"(%A (%Y)\%F)"_s, u"%B - %A"_s, u"%A (%Y)"_s}},
        {{u""_s, u"%B"_s}, {uR"(%B\%F)"_s, u"%B"_s}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masks.join(u'|').toStdString());
        EXPECT_EQ(BuildPathMaskList(c.masks), c.list);
    }
}

struct GenerateCase
{
    const char16_t* path; // written Windows-style; each case also runs as a Linux path
    QStringList masks;    // the combo box items the list is built from
    const char16_t* mask; // the combo box text
    bool automatic;
    const char16_t* artist;
    const char16_t* album;
    const char16_t* year;
    const char16_t* matchedPath;
    const char16_t* chosenMask;
    bool success;
};

TEST(PathGenerator, GeneratesArtistAlbumAndYearFromThePath)
{
    const QStringList standard {u"%B - %Y - %A"_s};
    const QStringList withAlbumFirst {u"%A (%Y) remaster"_s, u"%B - %A"_s};
    const std::vector<GenerateCase> cases = {
        {uR"(D:\Music\Band - 1999 - Record)", standard, u"%B - %Y - %A", true, u"Band", u"Record", u"1999",
         u"Band - 1999 - Record", u"%B - %Y - %A", true},
        // A disc folder below the album folder joins the album.
        {uR"(D:\Music\Band - 1999 - Record\CD1)", standard, u"%B - %Y - %A", true, u"Band", u"Record (CD1)",
         u"1999", uR"(Band - 1999 - Record\CD1)", uR"(%B - %Y - %A\%F)", true},
        {uR"(D:\Band - 1999 - Record)", standard, u"%B - %Y - %A", true, u"Band", u"Record", u"1999",
         u"Band - 1999 - Record", u"%B - %Y - %A", true},
        // Every quantifier is lazy: the first placeholder takes as little as it can, unless the
        // year forces the split further on.
        {uR"(D:\Music\A - B - C)", {u"%B - %A"_s}, u"%B - %A", false, u"A", u"B - C", u"", u"A - B - C", u"", true},
        {uR"(D:\Music\A - B - 1999 - C)", standard, u"%B - %Y - %A", true, u"A - B", u"C", u"1999",
         u"A - B - 1999 - C", u"%B - %Y - %A", true},
        // Short years come back as written; two bare digits are no year.
        {uR"(D:\Music\Band - '98 - Record)", standard, u"%B - %Y - %A", true, u"Band", u"Record", u"'98",
         u"Band - '98 - Record", u"%B - %Y - %A", true},
        {uR"(D:\Music\Band - ' 98 - Record)", standard, u"%B - %Y - %A", false, u"Band", u"Record", u"' 98",
         u"Band - ' 98 - Record", u"", true},
        {uR"(D:\Music\Band - 65 - Record)", standard, u"%B - %Y - %A", true, u"", u"", u"", u"", u"", false},
        {uR"(D:\Music\Band - 1999 - Record)", standard, u"%b - %y - %a", false, u"Band", u"Record", u"1999",
         u"Band - 1999 - Record", u"", true},
        {uR"(D:\Music\Band - 1999 - Record\CD2)", standard, uR"(%B - %Y - %A\%F)", false, u"Band", u"Record (CD2)",
         u"1999", uR"(Band - 1999 - Record\CD2)", u"", true},
        {uR"(D:\Music\Misc)", standard, u"%B - %Y - %A", true, u"", u"", u"", u"", u"", false},
        // Automatic mode still needs the combo box text; single mode still needs the list.
        {uR"(D:\Music\Band - 1999 - Record)", standard, u"", true, u"", u"", u"", u"", u"", false},
        {uR"(D:\Music\Band - 1999 - Record)", {}, u"%B - %Y - %A", false, u"", u"", u"", u"", u"", false},
        {uR"(D:\Music\Band - 1999 - Record)", {}, u"%B - %Y - %A", true, u"", u"", u"", u"", u"", false},
        {u"", standard, u"%B - %Y - %A", true, u"", u"", u"", u"", u"", false},
        // The first mask that matches decides, with or without an artist: "%B - %A" would fit
        // but is not tried.
        {uR"(D:\Music\Band - Record (1999) remaster)", withAlbumFirst, u"%B - %A", true, u"", u"Band - Record",
         u"1999", u"Band - Record (1999) remaster", u"", false},
        // "%N" is no placeholder of a path mask, yet it takes the first group position: the
        // artist reads the album's group and the album reads a group that does not exist.
        {uR"(D:\Music\%N Band - Record)", {u"%N %B - %A"_s}, u"%N %B - %A", false, u"Record", u"", u"",
         u"%N Band - Record", u"", false},
    };
    for (const GenerateCase& c : cases) {
        const QStringList list = BuildPathMaskList(c.masks);
        const QString windowsPath = QString::fromUtf16(c.path);
        for (const bool onLinux : {false, true}) {
            const QString path = onLinux ? linuxPath(windowsPath) : windowsPath;
            const QString matchedPath = QString::fromUtf16(c.matchedPath);
            SCOPED_TRACE(path.toStdString() + " with " + QString::fromUtf16(c.mask).toStdString());
            const TGenInfoFromFolder info = GenerateFromPath(path, list, QString::fromUtf16(c.mask), c.automatic);
            EXPECT_EQ(info.Artist, QString::fromUtf16(c.artist));
            EXPECT_EQ(info.Album, QString::fromUtf16(c.album));
            EXPECT_EQ(info.Year, QString::fromUtf16(c.year));
            EXPECT_EQ(info.MatchedPath, onLinux ? linuxPath(matchedPath) : matchedPath);
            EXPECT_EQ(info.Mask, QString::fromUtf16(c.chosenMask));
            EXPECT_EQ(info.Success, c.success);
            EXPECT_FALSE(info.Error.has_value());
        }
    }
}

TEST(PathGenerator, BrokenMaskMatchesNothingAndIsReported)
{
    const QString path = u"/mnt/music/Band - 1999 - Record"_s;

    const TGenInfoFromFolder single = GenerateFromPath(path, {u"*%B"_s}, u"*%B"_s, false);
    EXPECT_FALSE(single.Success);
    EXPECT_TRUE(single.Artist.isEmpty());
    ASSERT_TRUE(single.Error.has_value());
    EXPECT_EQ(single.Error->mask, u"*%B"_s);
    EXPECT_EQ(single.Error->offset, 0);

    // In automatic mode the broken entries are passed over and the first one is reported, while
    // a later mask still gives the result.
    const QStringList list = BuildPathMaskList({u"*%B - %Y - %A"_s, u"%B - %A"_s});
    const TGenInfoFromFolder automatic = GenerateFromPath(path, list, u"%B - %A"_s, true);
    EXPECT_TRUE(automatic.Success);
    EXPECT_EQ(automatic.Artist, u"Band"_s);
    EXPECT_EQ(automatic.Album, u"1999 - Record"_s);
    EXPECT_EQ(automatic.Mask, u"%B - %A"_s);
    ASSERT_TRUE(automatic.Error.has_value());
    EXPECT_EQ(automatic.Error->mask, uR"(*%B - %Y - %A\%F)"_s);
}

} // namespace
} // namespace kelvaro
