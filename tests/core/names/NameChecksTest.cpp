/*
 * Checks whether a folder path or a file name fits a user mask, and which file names count as a
 * default track name. Folder cases are written Windows-style and each runs a second time through
 * linuxPath, expecting the same verdict. A mask that compiles never sets error, whether the name
 * fits or not; a mask that does not compile fails the check and reports the mask as written with
 * an offset in it.
 */
#include "names/NameChecks.h"

#include "LinuxPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro {
namespace {

using namespace Qt::StringLiterals;

TEST(NameChecks, FolderMaskMustBeginAfterASeparatorAndNeedNotReachTheEnd)
{
    struct Case
    {
        const char16_t* path; // written Windows-style; each case also runs as a Linux path
        const char16_t* mask;
        bool ok;
    };
    // "Band" passes because the match may stop short of the end, while "Record" fails because the
    // mask must start right after a separator. The parentheses of "Live (%Y)" are literal, so
    // "Live 2001" fails. An empty path or an empty mask gives false without an error.
    const std::vector<Case> cases = {
        {uR"(D:\Music\Band - 1999 - Record)", u"%B - %Y - %A", true},
        {uR"(D:\Band - 1999 - Record\CD1)", u"%B - %Y - %A", true},
        {uR"(D:\Music\Band - 1999 - Record)", u"%b - %y - %a", true},
        // The folder check takes 19xx and 2xxx only.
        {uR"(D:\Music\Band - 2999 - Record)", u"%B - %Y - %A", true},
        {uR"(D:\Music\Band - 1899 - Record)", u"%B - %Y - %A", false},
        {uR"(D:\Music\Band - '99 - Record)", u"%B - %Y - %A", false},
        {uR"(D:\Music\Live (2001))", u"Live (%Y)", true},
        {uR"(D:\Music\Live 2001)", u"Live (%Y)", false},
        {uR"(D:\Music\Band - 1999 - Record)", u"Band", true},
        {uR"(D:\Music\Band - 1999 - Record)", u"Record", false},
        // A placeholder the folder check does not replace is literal text.
        {uR"(D:\Music\Band - %T)", u"%B - %T", true},
        {uR"(D:\Music\Band - Title)", u"%B - %T", false},
        {u"", u"%B - %Y - %A", false},
        {uR"(D:\Music\Band - 1999 - Record)", u"", false},
    };
    for (const Case& c : cases) {
        for (const bool onLinux : {false, true}) {
            const QString windowsPath = QString::fromUtf16(c.path);
            // On Linux "D:\Music\" becomes "/mnt/music/" and the drive root becomes "/", so
            // "D:\Band - 1999 - Record\CD1" is checked as "/Band - 1999 - Record/CD1".
            const QString path = onLinux ? test::linuxPath(windowsPath) : windowsPath;
            SCOPED_TRACE(path.toStdString() + " with " + QString::fromUtf16(c.mask).toStdString());
            const MaskCheck check = CheckFolderName(path, QString::fromUtf16(c.mask));
            EXPECT_EQ(check.ok, c.ok);
            EXPECT_FALSE(check.error.has_value());
        }
    }
}

TEST(NameChecks, FileNameFitsMaskAndExtension)
{
    struct Case
    {
        const char16_t* name;
        const char16_t* mask;
        ExtensionCase extension;
        bool leadZero;
        bool ok;
    };
    // With the lead zero "%N" needs two digits, without it one or two. "123 - Intro.mp3" fails
    // either way, so the match starts at the first character of the name. A name with no extension
    // leaves the case option nothing to check, so "01 - Intro" passes under Lower.
    const std::vector<Case> cases = {
        {u"01 - Intro.mp3", u"%N - %T", ExtensionCase::AsIs, true, true},
        {u"1 - Intro.mp3", u"%N - %T", ExtensionCase::AsIs, true, false},
        {u"01-Intro.mp3", u"%N - %T", ExtensionCase::AsIs, true, false},
        {u"1 - Intro.mp3", u"%N - %T", ExtensionCase::AsIs, false, true},
        {u"01 - Intro.mp3", u"%N - %T", ExtensionCase::AsIs, false, true},
        {u"123 - Intro.mp3", u"%N - %T", ExtensionCase::AsIs, false, false},
        {u"123 - Intro.mp3", u"%N - %T", ExtensionCase::AsIs, true, false},
        // The extension must be written as the option asks.
        {u"01 - Song.MP3", u"%N - %T", ExtensionCase::Lower, true, false},
        {u"01 - Song.mp3", u"%N - %T", ExtensionCase::Lower, true, true},
        {u"01 - Song.mp3", u"%N - %T", ExtensionCase::Upper, true, false},
        {u"01 - Song.MP3", u"%N - %T", ExtensionCase::Upper, true, true},
        {u"01 - Song.Mp3", u"%N - %T", ExtensionCase::AsIs, true, true},
        {u"01 - Intro", u"%N - %T", ExtensionCase::Lower, true, true},
        // A dot of the mask matches any character; without the lead zero "%N" settles for "0".
        {u"01. Intro.mp3", u"%N. %T", ExtensionCase::Lower, true, true},
        {u"01x Intro.mp3", u"%N. %T", ExtensionCase::Lower, true, true},
        {u"01 - Intro.mp3", u"%N. %T", ExtensionCase::Lower, true, false},
        {u"01 - Intro.mp3", u"%N. %T", ExtensionCase::Lower, false, true},
        // Name masks know the capitals only.
        {u"%n - %t.mp3", u"%n - %t", ExtensionCase::Lower, true, true},
        {u"01 - Intro.mp3", u"%n - %t", ExtensionCase::Lower, true, false},
        // The name check takes any four digits for a year.
        {u"Band - 1999 - Record.ape", u"%B - %Y - %A", ExtensionCase::Lower, false, true},
        {u"Band - 0042 - Record.ape", u"%B - %Y - %A", ExtensionCase::Lower, false, true},
        {u"Band - 99 - Record.ape", u"%B - %Y - %A", ExtensionCase::Lower, false, false},
        // The name's own extension is taken literally, whatever characters it holds.
        {u"Take.[1]", u"%T", ExtensionCase::AsIs, true, true},
        {u"", u"%N - %T", ExtensionCase::AsIs, true, false},
        {u"01 - Intro.mp3", u"", ExtensionCase::AsIs, true, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString() + " with " + QString::fromUtf16(c.mask).toStdString()
                     + (c.leadZero ? ", lead zero" : "") + ", extension case " + std::to_string(int(c.extension)));
        const MaskCheck check = CheckFileName(name, QString::fromUtf16(c.mask), c.extension, c.leadZero);
        EXPECT_EQ(check.ok, c.ok);
        EXPECT_FALSE(check.error.has_value());
    }
}

TEST(NameChecks, BrokenMaskFailsTheCheckAndIsReported)
{
    // Masks are compiled once and kept; a broken one is reported on every album all the same.
    for (int album = 0; album < 2; ++album) {
        const MaskCheck folder = CheckFolderName(u"/mnt/music/Band - 1999 - Record"_s, u"%B - **"_s);
        EXPECT_FALSE(folder.ok);
        ASSERT_TRUE(folder.error.has_value());
        EXPECT_EQ(folder.error->mask, u"%B - **"_s);
    }

    // The leading "*" has nothing to repeat, so the error points at offset 0 of the mask.
    const MaskCheck file = CheckFileName(u"01 - Intro.mp3"_s, u"*%N - %T"_s, ExtensionCase::Lower, true);
    EXPECT_FALSE(file.ok);
    ASSERT_TRUE(file.error.has_value());
    EXPECT_EQ(file.error->mask, u"*%N - %T"_s);
    EXPECT_EQ(file.error->offset, 0);
}

TEST(NameChecks, DefaultTrackNames)
{
    struct Case
    {
        const char16_t* text;
        bool isDefault;
    };
    // A default name is "Track" in any ASCII letter case, or the Cyrillic word as written, then at
    // most one space or "_" and a number. The word may end a longer word ("Soundtrack"), and text
    // may follow the number. A missing number ("Track.mp3"), an extra letter ("Tracks") or two
    // spaces fail, and empty text counts as default.
    const std::vector<Case> cases = {
        {u"", true},
        {u"Track01.wav", true},
        {u"track 5.mp3", true},
        {u"TRACK_12.flac", true},
        {u"Track123.wav", true},
        {u"Soundtrack 2 - Theme.mp3", true},
        {u"Дорожка 3.wav", true},
        // Only ASCII letters fold: the Cyrillic word counts only as written.
        {u"дорожка 3.wav", false},
        {u"ДОРОЖКА 3.wav", false},
        {u"Track.mp3", false},
        {u"Tracks 5.mp3", false},
        {u"Track  5.mp3", false},
        {u"01 - Intro.mp3", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(IsDefaultTrackName(text), c.isDefault) << text.toStdString();
    }
}

} // namespace
} // namespace kelvaro
