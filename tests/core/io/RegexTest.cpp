/*
 * Tests the Regex wrapper: the lazy default mode used for path masks, ASCII-only case folding and
 * character classes, match and group positions, searching from an offset and stepping through
 * matches with findNext. Compile errors come back as a message plus an offset into the pattern as
 * written, and an invalid Regex never matches. The cases show that DefaultOptions makes every
 * quantifier lazy and lets a dot match one line-break character, while NoOptions and DotAll leave
 * quantifiers greedy. A failed search clears the previous match, and moving a Regex carries its
 * last match along.
 */
#include "io/Regex.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using namespace Qt::StringLiterals;

// Collects the text of groups 1 through groupCount; a group that took no part in the match comes
// back empty.
QStringList groupsOf(const Regex& re)
{
    QStringList groups;
    for (int i = 1; i <= re.groupCount(); ++i)
        groups.append(re.groupText(i));
    return groups;
}

struct SplitCase
{
    const char16_t* pattern;
    const char16_t* subject;
    QStringList groups; // empty: no match
};

// Path masks are searched in the folder path with "\Track.ext" appended; with every quantifier
// lazy, the earliest placeholder takes as little as it can.
TEST(Regex, LazyMaskSplits)
{
    const char16_t* artistAlbum = uR"(([^\\]+?) - ([^\\]+?)\\Track.ext)";
    const char16_t* artistYearAlbum = uR"(([^\\]+?) - (19\d\d|20\d\d|'0\d|'\d\d|' \d\d) - ([^\\]+?)\\Track.ext)";
    // In the second case the first " - " is followed by B, which is no year, so the lazy first
    // group has to stretch to "A - B" before the year alternative fits.
    const SplitCase cases[] = {
        {artistAlbum, uR"(C:\Music\A - B - C\Track.ext)", {"A", "B - C"}},
        {artistYearAlbum, uR"(C:\Music\A - B - 1999 - C\Track.ext)", {"A - B", "1999", "C"}},
        {artistYearAlbum, uR"(C:\Band - '65 - Record\Track.ext)", {"Band", "'65", "Record"}},
        {artistYearAlbum, uR"(C:\Band - ' 98 - Record\Track.ext)", {"Band", "' 98", "Record"}},
        {artistYearAlbum, uR"(C:\Band - 65 - Record\Track.ext)", {}},
        // A placeholder never crosses a backslash, so only the last components can match.
        {artistAlbum, uR"(C:\A - B\Other\Track.ext)", {}},
    };
    for (const SplitCase& c : cases) {
        Regex re(QString::fromUtf16(c.pattern));
        ASSERT_TRUE(re.isValid()) << re.error().message.toStdString();
        const QString subject = QString::fromUtf16(c.subject);
        EXPECT_EQ(re.exec(subject), !c.groups.isEmpty()) << subject.toStdString();
        if (!c.groups.isEmpty()) {
            EXPECT_EQ(groupsOf(re), c.groups) << subject.toStdString();
        }
    }
}

struct MatchCase
{
    const char16_t* pattern;
    Regex::Options options;
    const char16_t* subject;
    bool matches;
};

TEST(Regex, CaseFoldingAndCharacterClassesAreAsciiOnly)
{
    // CaseInsensitive is added to the defaults rather than replacing them.
    const Regex::Options caseless = Regex::DefaultOptions | Regex::CaseInsensitive;
    const MatchCase cases[] = {
        {u"abc", caseless, u"xABCx", true},
        {u"abc", Regex::DefaultOptions, u"ABC", false},
        {u"(?i)abc", Regex::DefaultOptions, u"ABC", true},
        {u"абв", caseless, u"АБВ", false},
        {u"(?i)я", Regex::DefaultOptions, u"Я", false},
        {u"абв", caseless, u"абв", true},
        {u"é", caseless, u"É", false},
        {u"\\d", Regex::DefaultOptions, u"\u0663\uFF13", false}, // Arabic-Indic and full-width three
        {u"^\\d\\d$", Regex::DefaultOptions, u"42", true},
        {u"\\w", Regex::DefaultOptions, u"я", false},
        // Cyrillic letters are not word characters, so "x" between them stands at two boundaries.
        {u"\\bx\\b", Regex::DefaultOptions, u"яxя", true},
        {u"\\bx\\b", Regex::DefaultOptions, u"axa", false},
        {u"a.b", Regex::DefaultOptions, u"a\r\nb", false},
        {u"a..b", Regex::DefaultOptions, u"a\r\nb", true},
        {u"a.b", Regex::Lazy, u"a\nb", false},
    };
    for (const MatchCase& c : cases) {
        Regex re(QString::fromUtf16(c.pattern), c.options);
        ASSERT_TRUE(re.isValid());
        EXPECT_EQ(re.exec(QString::fromUtf16(c.subject)), c.matches)
            << QString::fromUtf16(c.pattern).toStdString() << " in " << QString::fromUtf16(c.subject).toStdString();
    }
}

struct LazyCase
{
    const char16_t* pattern;
    Regex::Options options;
    const char16_t* subject;
    const char16_t* match;
};

// In lazy mode a "?" after a quantifier keeps it lazy (the path masks rely on "+?"); the same
// characters elsewhere in a pattern keep their meaning.
TEST(Regex, LazyModeMakesEveryQuantifierLazy)
{
    const LazyCase cases[] = {
        {u"a+", Regex::DefaultOptions, u"aaa", u"a"},
        {u"a+?", Regex::DefaultOptions, u"aaa", u"a"},
        {u"a{2,}?", Regex::DefaultOptions, u"aaaa", u"aa"},
        {u"xa??", Regex::DefaultOptions, u"xa", u"x"},
        {u"a++", Regex::DefaultOptions, u"aaa", u"aaa"}, // possessive
        {u"(?:ab)+", Regex::DefaultOptions, u"abab", u"ab"},
        {u"b\\??", Regex::DefaultOptions, u"b?", u"b"},      // an escaped "?" is no quantifier
        {u"b\\x{61}?", Regex::DefaultOptions, u"ba", u"b"},  // nor are the braces of an escape
        {u"b[?+]+?", Regex::DefaultOptions, u"b?+", u"b?"},  // nor a class
        {u"a{x}?", Regex::DefaultOptions, u"a{x}", u"a{x"},  // "{x}" is literal text
        {u"(?#+)a+?", Regex::DefaultOptions, u"aa", u"a"},
        {u"a+", Regex::DotAll, u"aaa", u"aaa"},
        {u"a+?", Regex::DotAll, u"aaa", u"a"},
    };
    for (const LazyCase& c : cases) {
        const QString pattern = QString::fromUtf16(c.pattern);
        Regex re(pattern, c.options);
        ASSERT_TRUE(re.isValid()) << pattern.toStdString() << ": " << re.error().message.toStdString();
        ASSERT_TRUE(re.exec(QString::fromUtf16(c.subject))) << pattern.toStdString();
        EXPECT_EQ(re.matchText(), QString::fromUtf16(c.match)) << pattern.toStdString();
    }
}

TEST(Regex, GroupsGiveStartLengthAndText)
{
    // The two alternatives give two groups; in xxbc only the second can match, at offset 2.
    Regex re(u"(a)|(bc)"_s);
    EXPECT_EQ(re.groupCount(), 2);
    ASSERT_TRUE(re.exec(u"xxbc"_s));
    EXPECT_EQ(re.matchStart(), 2);
    EXPECT_EQ(re.matchLength(), 2);
    EXPECT_EQ(re.matchText(), u"bc"_s);
    // Group 1 took no part in the match; group 7 does not exist.
    for (int unset : {1, 7, -1}) {
        EXPECT_EQ(re.groupStart(unset), -1) << unset;
        EXPECT_EQ(re.groupLength(unset), 0) << unset;
        EXPECT_TRUE(re.groupText(unset).isEmpty()) << unset;
    }
    EXPECT_EQ(re.groupStart(2), 2);
    EXPECT_EQ(re.groupLength(2), 2);
    EXPECT_EQ(re.groupText(2), u"bc"_s);

    // A failed search leaves nothing behind from the match before.
    EXPECT_FALSE(re.exec(u"zzz"_s));
    EXPECT_EQ(re.matchStart(), -1);
    EXPECT_TRUE(re.groupText(2).isEmpty());
}

TEST(Regex, ExecStartsAtTheGivenOffset)
{
    Regex re(u"ab"_s);
    // From offset 1 the search passes the ab at 0 and finds the one at 2. Offset 3 leaves only b,
    // and offsets past the end or below zero fail.
    ASSERT_TRUE(re.exec(u"abab"_s, 1));
    EXPECT_EQ(re.matchStart(), 2);
    EXPECT_FALSE(re.exec(u"abab"_s, 3));
    EXPECT_FALSE(re.exec(u"abab"_s, 5));
    EXPECT_FALSE(re.exec(u"abab"_s, -1));
}

// "start:text" of every match.
QStringList allMatches(Regex& re, const QString& subject)
{
    QStringList matches;
    // exec finds the first match and each findNext carries on after the one before until none is
    // left.
    for (bool found = re.exec(subject); found; found = re.findNext())
        matches.append(QString::number(re.matchStart()) + u':' + re.matchText());
    return matches;
}

TEST(Regex, FindNextWalksAllMatchesAndStepsOverEmptyOnes)
{
    // NoOptions keeps x* greedy, so it takes both x's in axxb.
    Regex empty(u"x*"_s, Regex::NoOptions);
    // An empty match is reported once at each position, the end included, and the search then
    // moves one character on, so abc gives four matches.
    EXPECT_EQ(allMatches(empty, u"abc"_s), (QStringList{u"0:"_s, u"1:"_s, u"2:"_s, u"3:"_s}));
    // After xx ends at 3, an empty match at 3 is still reported, then one at the end.
    EXPECT_EQ(allMatches(empty, u"axxb"_s), (QStringList{u"0:"_s, u"1:xx"_s, u"3:"_s, u"4:"_s}));
    // An empty subject still has one empty match at 0.
    EXPECT_EQ(allMatches(empty, QString()), QStringList{u"0:"_s});

    Regex digits(u"\\d+"_s, Regex::NoOptions);
    EXPECT_EQ(allMatches(digits, u"a12b345"_s), (QStringList{u"1:12"_s, u"4:345"_s}));
}

TEST(Regex, CompileErrorsAreValues)
{
    const struct
    {
        QString pattern;
        qsizetype offset;
    } cases[] = {
        {u"*abc"_s, 0},
        {u"+%B"_s, 0},
        {u"(abc"_s, 4},
        {u"a[b"_s, 3},
        {u"a+?b+?("_s, 7}, // offsets count in the pattern as written, whatever lazy mode drops
    };
    for (const auto& c : cases) {
        // A pattern that fails to compile leaves a Regex that never matches and reports no groups.
        Regex re(c.pattern);
        EXPECT_FALSE(re.isValid()) << c.pattern.toStdString();
        EXPECT_FALSE(re.error().message.isEmpty());
        EXPECT_EQ(re.error().offset, c.offset) << c.pattern.toStdString();
        EXPECT_FALSE(re.exec(u"abc"_s));
        EXPECT_FALSE(re.findNext());
        EXPECT_EQ(re.groupCount(), 0);
    }
}

TEST(Regex, MovedObjectKeepsMatching)
{
    Regex first(u"(b+)"_s, Regex::NoOptions);
    // The moved-to object keeps the compiled pattern and matches with it.
    Regex second(std::move(first));
    ASSERT_TRUE(second.exec(u"abbc"_s));
    EXPECT_EQ(second.groupText(1), u"bb"_s);

    Regex third(u"x"_s);
    // Move assignment replaces the pattern x with (b+), so the later search in xbbb captures bbb.
    third = std::move(second);
    EXPECT_EQ(third.groupText(1), u"bb"_s) << "the match moves along";
    ASSERT_TRUE(third.exec(u"xbbb"_s));
    EXPECT_EQ(third.groupText(1), u"bbb"_s);
}

} // namespace
} // namespace kelvaro
