/*
 * Loads files through TID3v2, which reads the ID3v2 tag at the start of a file into byte-array
 * fields converted to a single-byte code page. Each test builds frames and a tag with the fixture
 * helpers, puts MPEG frames after them, writes the file through Scratch, calls Load and checks the
 * accessors. The tests cover which frame ids fill which field and their fallbacks, genre and
 * comment trimming, the frame buffer limit, skipped encodings and flags, and tag sizes across
 * header versions 2 to 5. They also cover Load failing on short or missing files.
 */
#include "readers/ID3v2.h"

#include "TagFixtures.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::id3v2Frame;
using test::id3v2Tag;
using test::latin1Text;
using test::utf16Text;

// Two MPEG frames from the fixtures follow every tag, so the file goes on past the tag as audio
// would.
const QByteArray audio = test::mpegFrames(2);

// Builds a frame with a version 2.3 header; flags fill the two frame flag bytes, so 0x0080 marks
// compression.
QByteArray v3(const QByteArray& id, const QByteArray& data, quint16 flags = 0)
{
    return id3v2Frame(3, id, data, flags);
}

TEST(ID3v2, ReadsVersion3FramesInBothEncodingsIntoTheCodePage)
{
    const QByteArray frames = v3("TIT2", latin1Text("Title")) + v3("TPE1", utf16Text(QStringLiteral("Кино ÿ")))
        + v3("TALB", latin1Text("Album")) + v3("TRCK", latin1Text("05")) + v3("TYER", latin1Text("1988"))
        + v3("TCOM", latin1Text("Composer")) + v3("TENC", latin1Text("Encoder")) + v3("TCOP", latin1Text("(C)"))
        + v3("TLAN", latin1Text("rus")) + v3("TSIZ", latin1Text("12345"))
        + v3("TPE2", latin1Text("not read")) + v3("TIT2", latin1Text("Later title"));
    // TPE2 is not mapped to any field. TIT2 appears twice, and the later frame overwrites the
    // earlier one.
    const QByteArray tag = id3v2Tag(3, frames, 0, 100);
    test::Scratch scratch;
    TID3v2 id3;
    ASSERT_TRUE(id3.Load(scratch.file(tag + audio)));
    EXPECT_TRUE(id3.Exists());
    EXPECT_EQ(id3.VersionId(), 3);
    // TagSize must equal the full built tag, header included.
    EXPECT_EQ(id3.TagSize(), tag.size());
    EXPECT_EQ(id3.Title(), "Later title");
    // Windows-1251 bytes; the UTF-16 unit U+00FF is dropped with the byte-order marks.
    EXPECT_EQ(id3.Artist(), "\xCA\xE8\xED\xEE");
    EXPECT_EQ(id3.Album(), "Album");
    EXPECT_EQ(id3.Track(), "05");
    EXPECT_EQ(id3.TrackText(), "05");
    EXPECT_EQ(id3.Year(), "1988");
    EXPECT_EQ(id3.Composer(), "Composer");
    EXPECT_EQ(id3.Encoder(), "Encoder");
    EXPECT_EQ(id3.Copyright(), "(C)");
    EXPECT_EQ(id3.Language(), "rus");
    EXPECT_EQ(id3.AudioSize(), "12345");
}

TEST(ID3v2, FallsBackToTheStandInFrames)
{
    const QByteArray frames = v3("TIT1", latin1Text("Group title")) + v3("TOPE", latin1Text("Original artist"))
        + v3("TOAL", latin1Text("Original album")) + v3("TYER", latin1Text("")) + v3("TDRC", latin1Text("2004-05-01"));
    test::Scratch scratch;
    TID3v2 id3;
    ASSERT_TRUE(id3.Load(scratch.file(id3v2Tag(3, frames) + audio)));
    EXPECT_EQ(id3.Title(), "Group title");
    EXPECT_EQ(id3.Artist(), "Original artist");
    EXPECT_EQ(id3.Album(), "Original album");
    EXPECT_EQ(id3.Year(), "2004");
}

TEST(ID3v2, GenreKeepsOnlyWhatFollowsTheLastParenthesis)
{
    const QPair<QByteArray, QByteArray> cases[] = {
        {"(13)", ""}, {"(17)Rock", "Rock"}, {"Rock (live)", ""}, {"Rock", "Rock"}, {"(17)(18)Techno", "Techno"},
    };
    test::Scratch scratch;
    for (const auto& [written, shown] : cases) {
        TID3v2 id3;
        ASSERT_TRUE(id3.Load(scratch.file(id3v2Tag(3, v3("TCON", latin1Text(written))) + audio)));
        EXPECT_EQ(id3.Genre(), shown) << written.toStdString();
    }
}

TEST(ID3v2, CommentAndLinkDropTheirDescription)
{
    struct Case {
        const char* what;
        QByteArray comment;
        QByteArray expected;
    };
    // A COMM frame holds an encoding byte, a three-byte language, a description with a terminator,
    // then the text. The UTF-16 case inserts "eng" after the encoding byte, ends the description
    // with two zero bytes, and drops the text's encoding byte with mid(1).
    const Case cases[] = {
        {"8-bit", latin1Text("eng" + QByteArray("desc\0hello", 10)), "hello"},
        {"8-bit, no description", latin1Text("eng" + QByteArray("\0hello", 6)), "hello"},
        {"UTF-16, description", utf16Text(QStringLiteral("desc")).insert(1, "eng") + QByteArray(2, '\0')
             + utf16Text(QStringLiteral("Привет")).mid(1), "\xCF\xF0\xE8\xE2\xE5\xF2"},
    };
    test::Scratch scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TID3v2 id3;
        ASSERT_TRUE(id3.Load(scratch.file(id3v2Tag(3, v3("COMM", c.comment)) + audio)));
        EXPECT_EQ(id3.Comment(), c.expected);
    }

    TID3v2 id3;
    // The WXXX description is UTF-16 and needs a two-byte terminator, while the URL after it is
    // plain single-byte text.
    const QByteArray link = utf16Text(QStringLiteral("home")) + QByteArray(2, '\0') + "http://example.org/";
    ASSERT_TRUE(id3.Load(scratch.file(id3v2Tag(3, v3("WXXX", link)) + audio)));
    EXPECT_EQ(id3.Link(), "http://example.org/");
}

TEST(ID3v2, TrackIsRawAndTrackTextDecoded)
{
    test::Scratch scratch;
    TID3v2 id3;
    // TrackText decodes the UTF-16 value, while Track keeps the frame bytes.
    ASSERT_TRUE(id3.Load(scratch.file(id3v2Tag(3, v3("TRCK", utf16Text(QStringLiteral("5/12")))) + audio)));
    EXPECT_EQ(id3.TrackText(), "5/12");
    // Trimming takes the encoding byte away, the byte-order mark stays: no plain number.
    EXPECT_TRUE(id3.Track().startsWith("\xFF\xFE" "5"));
}

TEST(ID3v2, ReadsOnlyWhatThisReaderKnows)
{
    const QByteArray longTitle(700, 'x');
    // TPE1 is UTF-8, TALB has the compression flag and TCOM is UTF-16BE; none of the three reaches
    // its field.
    const QByteArray frames = v3("TIT2", latin1Text(longTitle)) + v3("TPE1", test::utf8Text("utf8"))
        + v3("TALB", latin1Text("compressed"), 0x0080) + v3("TCOM", test::utf16beText("be"));
    test::Scratch scratch;
    TID3v2 id3;
    ASSERT_TRUE(id3.Load(scratch.file(id3v2Tag(3, frames) + audio)));
    EXPECT_EQ(id3.Title(), longTitle.left(499)); // a 500-byte frame buffer, encoding byte included
    EXPECT_TRUE(id3.Artist().isEmpty());
    EXPECT_TRUE(id3.Album().isEmpty());
    EXPECT_TRUE(id3.Composer().isEmpty());
}

TEST(ID3v2, Version4SizesAreSyncSafe)
{
    const QByteArray frame200 = id3v2Frame(4, "PRIV", QByteArray(200, '\x01'));
    // Sync-safe sizes keep 7 bits per byte: 200 = 1 × 128 + 72, so the bytes are 00 00 01 48 (0x48
    // = 72). The reader must decode them this way to skip the PRIV frame and reach TIT2.
    ASSERT_EQ(frame200.mid(4, 4), QByteArray("\x00\x00\x01\x48", 4));
    test::Scratch scratch;
    TID3v2 id3;
    ASSERT_TRUE(id3.Load(scratch.file(id3v2Tag(4, frame200 + id3v2Frame(4, "TIT2", latin1Text("Title"))) + audio)));
    EXPECT_EQ(id3.Title(), "Title");
}

TEST(ID3v2, Version2HasShortFrameHeaders)
{
    test::Scratch scratch;
    TID3v2 id3;
    // Version 2.2 frames have three-character ids and a three-byte size, with no flag bytes.
    ASSERT_TRUE(id3.Load(scratch.file(id3v2Tag(2, id3v2Frame(2, "TT2", latin1Text("Title")) + id3v2Frame(2, "TP1", latin1Text("Artist"))) + audio)));
    EXPECT_EQ(id3.Title(), "Title");
    EXPECT_EQ(id3.Artist(), "Artist");
}

TEST(ID3v2, TagSizeFollowsTheHeader)
{
    const QByteArray title = v3("TIT2", latin1Text("Title"));
    struct Case {
        const char* what;
        QByteArray file;
        int tagSize;
        QByteArray title;
    };
    // Extended header flag 0x40, with a 4-byte size of 6 followed by 6 bytes.
    const QByteArray extended = id3v2Tag(3, test::be32(6) + QByteArray(6, '\0') + title, 0x40);
    // Footer flag 0x10, with a 10-byte footer starting "3DI" after the frames.
    const QByteArray footer = id3v2Tag(4, id3v2Frame(4, "TIT2", latin1Text("Title")), 0x10) + "3DI" + QByteArray(7, '\0');
    // Worked cases. The extended header and the footer are counted in TagSize, but only the footer
    // case yields a title. A tag whose size runs past a 200-byte file gives size 0. A version 5
    // header is sized but its frames are not read.
    const Case cases[] = {
        {"extended header", extended + audio, int(extended.size()), ""},
        {"footer", footer + audio, int(footer.size()), "Title"},
        {"beyond the file", id3v2Tag(3, title, 0, 100000) .left(200), 0, ""},
        {"version 5", id3v2Tag(5, title) + audio, int(id3v2Tag(5, title).size()), ""},
        {"no tag", audio, 0, ""},
    };
    test::Scratch scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TID3v2 id3;
        ASSERT_TRUE(id3.Load(scratch.file(c.file)));
        // Exists depends only on the "ID3" prefix, even when the size is unusable.
        EXPECT_EQ(id3.Exists(), c.file.startsWith("ID3"));
        EXPECT_EQ(id3.TagSize(), c.tagSize);
        EXPECT_EQ(id3.Title(), c.title);
    }
}

TEST(ID3v2, ShortAndMissingFilesFailToLoad)
{
    test::Scratch scratch;
    TID3v2 id3;
    ASSERT_TRUE(id3.Load(scratch.file(id3v2Tag(3, v3("TIT2", latin1Text("Title"))) + audio, "a.mp3")));
    // Seven bytes are shorter than the 10-byte header, so Load fails. It also clears what the
    // first file set.
    EXPECT_FALSE(id3.Load(scratch.file("ID3\x03\0\0\0", "b.mp3")));
    EXPECT_FALSE(id3.Exists());
    EXPECT_EQ(id3.TagSize(), 0);
    EXPECT_TRUE(id3.Title().isEmpty());
    EXPECT_FALSE(id3.Load(scratch.path("missing.mp3")));
}

} // namespace
} // namespace kelvaro
