/*
 * Checks the pure helpers that turn a CDDB reply body into lines, a status code, match lines, an
 * artist/title pair and an album record. SplitReplyLines feeds the rest: ReplyCode and
 * ParseMatches read its output, and ParseXmcd takes either its output or hand-built lists from L.
 * The expectations pin the edge rules: the unfinished last line is dropped, "." ends a match list,
 * and some fields are cut to a fixed length.
 */
#include "cd/CddbReply.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Builds a QStringList from UTF-8 literals so that expected line lists can be written inline; an
// empty brace list gives an empty list.
QStringList L(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out.append(QString::fromUtf8(l));
    return out;
}

} // namespace

TEST(CddbReply, LinesLoseTheirCarriageReturnAndAnUnfinishedLastLine)
{
    // A trailing CRLF yields one more, empty element, so a one-line reply splits into that line
    // plus an empty string.
    EXPECT_EQ(SplitReplyLines("200 rock 7a0b1c2d Artist / Album\r\n"),
              L({"200 rock 7a0b1c2d Artist / Album", ""}));
    // Text after the last line feed is not kept: "tail without feed" becomes the final empty
    // element, so three finished lines give four entries.
    EXPECT_EQ(SplitReplyLines("210 Found\r\na b c\r\n.\r\ntail without feed"), L({"210 Found", "a b c", ".", ""}));
    // A server that ends lines with a bare LF keeps every character.
    EXPECT_EQ(SplitReplyLines("DYEAR=1999\nDGENRE=Rock\n"), L({"DYEAR=1999", "DGENRE=Rock", ""}));
    // Even empty input gives one empty element, never an empty list.
    EXPECT_EQ(SplitReplyLines(""), L({""}));
    // 8-bit replies are taken in the ANSI code page (Windows-1251 by default).
    EXPECT_EQ(SplitReplyLines("DTITLE=\xc0\xeb\xe8\xf1\xe0 / \xcf\xe5\xf1\xed\xe8\r\n").first(),
              QStringLiteral("DTITLE=Алиса / Песни"));
}

TEST(CddbReply, MatchesOfEachQueryReply)
{
    // Each case pairs a raw body with the match lines ParseMatches must return and the status that
    // ReplyCode must read; -1 marks a body with no readable code.
    struct Case {
        const char* body;
        QStringList matches;
        int code;
    };
    // A 200 status line is itself the match, minus its code and space. 210 and 211 take the lines
    // that follow, up to "."; a 200 line after the dot adds its own text as one more match. In the
    // unterminated case "misc 2 C / D" is missing because SplitReplyLines blanks the unfinished
    // last line. A 202 or 500 reply, or a body with no code, gives no matches.
    const QList<Case> cases{
        {"200 rock 7a0b1c2d Artist / Album\r\n", L({"rock 7a0b1c2d Artist / Album"}), 200},
        {"211 close matches\r\nrock 1 A / B\r\nmisc 2 C / D\r\n.\r\n", L({"rock 1 A / B", "misc 2 C / D"}), 211},
        {"210 exact\r\nrock 1 A / B\r\n.\r\n200 after the dot\r\n", L({"rock 1 A / B", "after the dot"}), 210},
        // No "." line: the matches run to the end of the reply.
        {"211 close\r\nrock 1 A / B\r\nmisc 2 C / D", L({"rock 1 A / B"}), 211},
        {"202 No match for disc ID 7a0b1c2d.\r\n", {}, 202},
        {"500 Command syntax error\r\n", {}, 500},
        {"<html>not cddb</html>", {}, -1},
        {"", {}, -1},
    };
    for (const Case& c : cases) {
        // Both helpers read the same split lines, and each failure message names the body of the
        // failing case.
        const QStringList lines = SplitReplyLines(c.body);
        EXPECT_EQ(ParseMatches(lines), c.matches) << c.body;
        EXPECT_EQ(ReplyCode(lines), c.code) << c.body;
    }
}

TEST(CddbReply, SplitArtistTitle)
{
    struct Case {
        const char* text;
        const char* artist;
        const char* title;
    };
    // The split is at the first slash and trims both sides, so "AB/CD / Back" gives "AB" and "CD /
    // Back". With no slash, the artist is empty and the title keeps its outer spaces. A lone "/"
    // gives two empty parts.
    for (const Case& c : {Case{"Guest / Song", "Guest", "Song"}, Case{" Album Only ", "", " Album Only "},
                          Case{"AB/CD / Back", "AB", "CD / Back"}, Case{"/", "", ""}}) {
        const ArtistTitle parts = SplitArtistTitle(QString::fromUtf8(c.text));
        EXPECT_EQ(parts.artist, QString::fromUtf8(c.artist)) << c.text;
        EXPECT_EQ(parts.title, QString::fromUtf8(c.title)) << c.text;
    }
}

TEST(CddbReply, XmcdEntryFields)
{
    // This reply hits several caps. "1999123" keeps 4 characters as the year. The genre keeps 20
    // characters, "Progressive Rock And". The generated text keeps 13, dropping the final X. The
    // disc length keeps only the number of seconds.
    const TCDDBAlbum album = ParseXmcd(SplitReplyLines("210 rock 7a0b1c2d CD database entry follows\r\n"
                                                       "# xmcd\r\n"
                                                       "# Disc length: 2851 seconds\r\n"
                                                       "# Generated: by server 1.0X\r\n"
                                                       "DISCID=7a0b1c2d\r\n"
                                                       "DTITLE=Artist / Album\r\n"
                                                       "DYEAR=1999123\r\n"
                                                       "DGENRE=Progressive Rock And Much More\r\n"
                                                       "TTITLE0=Intro\r\n"
                                                       "TTITLE1=Guest / Song\r\n"
                                                       "TTITLE1=continued\r\n"
                                                       "TTITLE7=Last\r\n"
                                                       ".\r\n"));
    EXPECT_EQ(album.Title, QStringLiteral("Album"));
    EXPECT_EQ(album.Year, QStringLiteral("1999"));
    EXPECT_EQ(album.Genre, QStringLiteral("Progressive Rock And"));
    EXPECT_EQ(album.DiscLength, QStringLiteral("2851"));
    EXPECT_EQ(album.Generated, QStringLiteral("by server 1.0"));
    // Tracks follow the TTITLE lines, not their key numbers; a continued title is its own track.
    EXPECT_EQ(album.TrackTitles, L({"Intro", "Song", "continued", "Last"}));
    // A track title without its own artist takes the disc artist from DTITLE, while "Guest / Song"
    // supplies its own.
    EXPECT_EQ(album.TrackArtists, L({"Artist", "Guest", "Artist", "Artist"}));
}

TEST(CddbReply, XmcdTitleOrderAndLengthRules)
{
    // A TTITLE before the DTITLE has no disc artist yet; a second DTITLE replaces the first.
    TCDDBAlbum album = ParseXmcd(L({"TTITLE0=Early", "DTITLE=AB/CD / Back", "TTITLE1=Later", "DTITLE=Album Only", ""}));
    // Track artists are set as each TTITLE is read: the early track stays without an artist, and
    // the later DTITLE does not change the artists already assigned.
    EXPECT_EQ(album.TrackArtists, L({"", "AB"}));
    EXPECT_EQ(album.Title, QStringLiteral("Album Only"));

    // 150 characters, which is beyond the 100-character cap on both track titles and the disc
    // title.
    const QString longText(150, u'x');
    // A plain list without a trailing empty element is parsed just as well.
    album = ParseXmcd({QStringLiteral("TTITLE0=") + longText, QStringLiteral("DTITLE=") + longText});
    EXPECT_EQ(album.TrackTitles.value(0).size(), 100);
    EXPECT_EQ(album.Title.size(), 100);
}

TEST(CddbReply, ReplyWithoutEntryGivesAnEmptyAlbum)
{
    // A reply with no entry lines leaves every field at its default, so the album compares equal
    // to a value-initialized one.
    EXPECT_EQ(ParseXmcd(SplitReplyLines("401 rock 7a0b1c2d No such CD entry in database.\r\n")), TCDDBAlbum{});
    // Keys without "=" set no values, yet a bare TTITLE still adds one track with an empty title.
    EXPECT_EQ(ParseXmcd(L({"DTITLE", "TTITLE", "DYEAR", "# Disc length", "# Generated"})).TrackTitles, L({""}));
}
