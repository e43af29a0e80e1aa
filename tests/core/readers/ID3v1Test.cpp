/*
 * Loads synthetic files through TID3v1 and checks what its accessors return: trimmed raw fields,
 * texts decoded with the code page, the version and track, genre names, and the Lyrics3 fields and
 * sizes. Each file is filler audio, then an optional Lyrics3 block, then a 128-byte ID3v1 tag, all
 * built by the fixture helpers and written through test::Scratch. The last test calls Load on one
 * TID3v1 several times, so each Load must reset everything the previous one set.
 */
#include "readers/GenreList.h"
#include "readers/ID3v1.h"

#include "TagFixtures.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::Fields;
using test::id3v1Tag;
using test::lyrics3Block;

// Filler of 1000 identical bytes put in front of the tags, so the tags end a file that is longer
// than they are.
const QByteArray audio(1000, '\x55');

// Overwrites bytes 125 and 126, the two bytes before the genre byte at 127 of a 128-byte ID3v1
// tag. The indexes count from the start of the given array, so they hit those bytes only when the
// array begins with the tag.
QByteArray withTrackBytes(QByteArray tag, char b125, char b126)
{
    tag[125] = b125;
    tag[126] = b126;
    return tag;
}

TEST(ID3v1, ReadsTheFieldsWithTrailingPaddingRemoved)
{
    test::Scratch scratch;
    TID3v1 tag;
    // The year field holds four bytes, so "19989" is read as "1998". The trailing blanks and the
    // newline are trimmed, and genre 17 gives "Rock" from the list.
    ASSERT_TRUE(tag.Load(scratch.file(audio + id3v1Tag("Title  ", "Artist\n", "Album", "19989", "Note", 17))));
    EXPECT_TRUE(tag.Exists());
    EXPECT_EQ(tag.VersionId(), 1);
    EXPECT_EQ(tag.Title(), "Title");
    EXPECT_EQ(tag.Artist(), "Artist");
    EXPECT_EQ(tag.Album(), "Album");
    EXPECT_EQ(tag.Year(), "1998");
    EXPECT_EQ(tag.Comment(), "Note");
    EXPECT_EQ(tag.Track(), 0);
    EXPECT_EQ(tag.GenreText(), QStringLiteral("Rock"));
    EXPECT_TRUE(tag.LongTitle().isEmpty());
    // Without a Lyrics3 block the total is the 128-byte tag alone.
    EXPECT_EQ(tag.TotalSize(), 128);
    EXPECT_EQ(tag.LyricsBlockSize(), 0);
}

TEST(ID3v1, KeepsAZeroByteInsideAFieldAndDecodesWithTheCodePage)
{
    test::Scratch scratch;
    TID3v1 tag;
    // "Кино" in Windows-1251; a zero byte before the blanks stays part of the text.
    ASSERT_TRUE(tag.Load(scratch.file(id3v1Tag("\xCA\xE8\xED\xEE", QByteArray("AB\0CD  ", 7)))));
    EXPECT_EQ(tag.TitleText(), QStringLiteral("Кино"));
    // The raw accessor returns bytes: the zero at index 2 survives, and only the two blanks after
    // "CD" are trimmed.
    EXPECT_EQ(tag.Artist(), QByteArray("AB\0CD", 5));
}

TEST(ID3v1, TellsVersion11FromTheBytesBeforeTheGenre)
{
    struct Case {
        char b125, b126;
        int version, track;
        QByteArray comment;
    };
    const QByteArray comment30 = "abcdefghijklmnopqrstuvwxyz0123";
    // Worked cases. A zero or a blank at 125 followed by a nonzero byte at 126 gives VersionId 2,
    // that track, and a 28-byte comment. A blank or zero at 126 gives VersionId 1 and no track,
    // and the overwritten bytes are trimmed as padding. The digits '4' and '2' are ordinary text,
    // so all 30 bytes remain.
    const Case cases[] = {
        {0, 5, 2, 5, comment30.left(28)},
        {32, 7, 2, 7, comment30.left(28)},
        {32, 32, 1, 0, comment30.left(28)}, // the blanks are trailing padding of a 30-byte comment
        {0, 0, 1, 0, comment30.left(28)},
        {'4', '2', 1, 0, comment30.left(28) + "42"},
    };
    test::Scratch scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.b125) << "," << int(c.b126));
        TID3v1 tag;
        ASSERT_TRUE(tag.Load(scratch.file(withTrackBytes(id3v1Tag("T", {}, {}, {}, comment30), c.b125, c.b126))));
        EXPECT_EQ(tag.VersionId(), c.version);
        EXPECT_EQ(tag.Track(), c.track);
        EXPECT_EQ(tag.Comment(), c.comment);
    }
}

TEST(ID3v1, GenreTextComesFromTheListBelow148)
{
    const QPair<quint8, QString> cases[] = {
        {0, "Blues"}, {12, "Other"}, {40, "AlternRock"}, {67, "Psychadelic"}, {123, "A capella"},
        {147, "Synthpop"}, {148, ""}, {255, ""},
    };
    test::Scratch scratch;
    for (const auto& [genre, name] : cases) {
        TID3v1 tag;
        ASSERT_TRUE(tag.Load(scratch.file(id3v1Tag("T", {}, {}, {}, {}, genre))));
        EXPECT_EQ(tag.GenreId(), genre);
        EXPECT_EQ(tag.GenreText(), name) << int(genre);
    }
    // GenreCount must equal the size of the name list, and a negative id gives an empty string
    // rather than an out-of-range read.
    EXPECT_EQ(GenreNames().size(), GenreCount);
    EXPECT_EQ(GenreName(-1), QString());
}

TEST(ID3v1, Lyrics3FieldsReplaceTheShortValues)
{
    const QByteArray title60(60, 't');
    // The ETT value is 60 bytes between blanks, longer than the 30 bytes an ID3v1 title can hold.
    // The INF, AUT and LYR values test trimming and line-end handling.
    const QByteArray block = lyrics3Block({
        {"IND", "110"},
        {"ETT", " " + title60 + " "},
        {"EAR", "Short artist"},
        {"EAL", "An album title that is longer than thirty"},
        {"INF", "Comment\r\n"},
        {"AUT", " Author "},
        {"IMG", " pic.jpg||\r\n"},
        {"LYR", "one\rtwo\r\nthree\nfour"},
    });
    test::Scratch scratch;
    TID3v1 tag;
    ASSERT_TRUE(tag.Load(scratch.file(audio + block + id3v1Tag("Short title", "A long artist of the v1 tag 30"))));
    EXPECT_TRUE(tag.LyricsFound());
    // The 15 bytes subtracted are the 6-digit size field plus "LYRICS200". LyricsSize counts the
    // block up to its last field, and LyricsBlockSize counts the trailer as well.
    EXPECT_EQ(tag.LyricsSize(), block.size() - 15);
    EXPECT_EQ(tag.LyricsBlockSize(), block.size());
    EXPECT_EQ(tag.TotalSize(), block.size() + 128);

    EXPECT_EQ(tag.Title(), title60);
    EXPECT_EQ(tag.LongTitle(), title60);
    EXPECT_EQ(tag.TitleText(), QString::fromLatin1(title60));
    // A Lyrics3 value replaces the ID3v1 one even when it is shorter. LongArtist stays empty
    // because "Short artist" fits in 30 bytes.
    EXPECT_EQ(tag.Artist(), "Short artist");
    EXPECT_TRUE(tag.LongArtist().isEmpty());
    EXPECT_EQ(tag.AlbumText(), QStringLiteral("An album title that is longer than thirty"));
    EXPECT_EQ(tag.Comment(), "Comment");
    EXPECT_EQ(tag.LyricsAuthor(), "Author");
    // The image field is returned untrimmed, unlike AUT and INF.
    EXPECT_EQ(tag.LyricsImage(), " pic.jpg||\r\n");
    // A lone CR becomes CRLF; an existing CRLF and a lone LF are left as they are.
    EXPECT_EQ(tag.Lyrics(), "one\r\ntwo\r\nthree\nfour");
}

TEST(ID3v1, Lyrics3WithoutID3v1EndsTheFile)
{
    const QByteArray block = lyrics3Block({{"ETT", "Title"}});
    test::Scratch scratch;
    TID3v1 tag;
    ASSERT_TRUE(tag.Load(scratch.file(audio + block)));
    EXPECT_FALSE(tag.Exists());
    EXPECT_TRUE(tag.LyricsFound());
    EXPECT_EQ(tag.Title(), "Title");
    // With no ID3v1 tag, the Lyrics3 trailer is the last thing in the file, and the total is the
    // block alone.
    EXPECT_EQ(tag.TotalSize(), block.size());
}

TEST(ID3v1, AnUnknownLyrics3FieldEndsTheFields)
{
    test::Scratch scratch;
    TID3v1 tag;
    ASSERT_TRUE(tag.Load(scratch.file(audio + lyrics3Block({{"EAR", "Artist"}, {"XYZ", "?"}, {"ETT", "Title"}})
                                      + id3v1Tag("v1 title"))));
    EXPECT_EQ(tag.Artist(), "Artist");
    // The unknown id XYZ stops field parsing, so the ETT after it is never read and the title
    // falls back to the ID3v1 value. The block still counts as found.
    EXPECT_EQ(tag.Title(), "v1 title");
    EXPECT_GT(tag.LyricsSize(), 0);
}

TEST(ID3v1, ABrokenLyrics3BlockIsIgnored)
{
    const QByteArray good = lyrics3Block({{"ETT", "Lyrics title"}});
    QByteArray noMarker = good;
    // Three rejected blocks: a misspelled start marker, a size field that is not all digits, and a
    // size of 999999 that reaches back past the start of the file.
    noMarker.replace("LYRICSBEGIN", "LYRICSBEGIX");
    QByteArray notANumber = good;
    notANumber.replace(good.size() - 15, 6, "00 12x");
    const QByteArray beforeTheFile = "ETT00005Title999999LYRICS200";
    test::Scratch scratch;
    for (const QByteArray& block : {noMarker, notANumber, beforeTheFile}) {
        SCOPED_TRACE(block.toStdString());
        TID3v1 tag;
        ASSERT_TRUE(tag.Load(scratch.file(block + id3v1Tag("v1 title"))));
        EXPECT_FALSE(tag.LyricsFound());
        EXPECT_EQ(tag.LyricsSize(), 0);
        EXPECT_EQ(tag.TotalSize(), 128);
        EXPECT_EQ(tag.Title(), "v1 title");
    }
}

TEST(ID3v1, LoadingAnotherFileLeavesNothingOfTheFirst)
{
    test::Scratch scratch;
    TID3v1 tag;
    ASSERT_TRUE(tag.Load(scratch.file(withTrackBytes(lyrics3Block({{"ETT", QByteArray(40, 'x')}}) + id3v1Tag("A", "B", "C", "2000", "D", 1), 0, 3), "a.mp3")));
    ASSERT_TRUE(tag.Exists());

    // A file of bare audio returns every accessor to its default: VersionId 1, GenreId 255, track
    // 0 and empty texts.
    ASSERT_TRUE(tag.Load(scratch.file(audio, "b.mp3")));
    EXPECT_FALSE(tag.Exists());
    EXPECT_FALSE(tag.LyricsFound());
    EXPECT_EQ(tag.VersionId(), 1);
    EXPECT_EQ(tag.GenreId(), 255);
    EXPECT_EQ(tag.Track(), 0);
    EXPECT_EQ(tag.TotalSize(), 0);
    EXPECT_TRUE(tag.TitleText().isEmpty());
    EXPECT_TRUE(tag.LongTitle().isEmpty());
    EXPECT_TRUE(tag.YearText().isEmpty());

    // Short, empty and missing files: no tag; only the missing one fails to load.
    EXPECT_TRUE(tag.Load(scratch.file("TAG short", "c.mp3")));
    EXPECT_FALSE(tag.Exists());
    EXPECT_TRUE(tag.Load(scratch.file({}, "d.mp3")));
    EXPECT_FALSE(tag.Load(scratch.path("missing.mp3")));
}

} // namespace
} // namespace kelvaro
