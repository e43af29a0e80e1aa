/*
 * Tests ParseID3v2Text, which turns the bytes of an ID3v2 tag into a TId3v2Tags set of Unicode
 * strings, and ReadID3v2Text, which reads the same from an open FileReader. In contrast to TID3v2,
 * it decodes all four text encodings in version 3 and 4 frames, resolves genre references, and
 * undoes unsynchronisation. It also joins several values of one frame and reads long frames behind
 * large ones. Most tests build tags in memory with the fixture helpers and parse them without a
 * file; one compares both entry points on a scratch file.
 */
#include "io/FileReader.h"
#include "readers/ID3v2Text.h"

#include "TagFixtures.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::id3v2Frame;
using test::id3v2Tag;
using test::latin1Text;
using test::utf16Text;
using test::utf8Text;

// Wraps the fixture frame builder for version 2.3 frames, whose sizes are plain 32-bit numbers.
QByteArray v3(const QByteArray& id, const QByteArray& data, quint16 flags = 0)
{
    return id3v2Frame(3, id, data, flags);
}

// Wraps the fixture frame builder for version 2.4 frames, whose sizes are sync-safe.
QByteArray v4(const QByteArray& id, const QByteArray& data, quint16 flags = 0)
{
    return id3v2Frame(4, id, data, flags);
}

QByteArray comment(const QByteArray& encodedDescription, const QByteArray& encodedText)
{
    // Both arguments come with their encoding byte; the frame has one, then the language.
    const QByteArray terminator(encodedDescription[0] == 1 || encodedDescription[0] == 2 ? 2 : 1, '\0');
    return encodedDescription.left(1) + "eng" + encodedDescription.mid(1) + terminator + encodedText.mid(1);
}

TEST(ID3v2Text, ReadsEveryTextEncoding)
{
    const QString cyrillic = QStringLiteral("Группа крови");
    struct Case {
        const char* what;
        QByteArray data;
    };
    // Every case must decode to the same text in both tag versions. UTF-16 is read with either
    // byte-order mark, or big-endian without a mark under encoding 2. For UTF-8, a leading mark
    // and a trailing zero are dropped.
    const Case cases[] = {
        {"ISO-8859-1 holding Windows-1251", latin1Text("\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8")},
        {"UTF-16 little-endian", utf16Text(cyrillic)},
        {"UTF-16 big-endian mark", QByteArray("\x01\xFE\xFF", 3) + test::utf16Bytes(cyrillic, true)},
        {"UTF-16BE", test::utf16beText(cyrillic)},
        {"UTF-8", utf8Text(cyrillic)},
        {"UTF-8 with mark and terminator", QByteArray("\x03\xEF\xBB\xBF") + cyrillic.toUtf8() + '\0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const int version : {3, 4}) {
            const TId3v2Tags tags = ParseID3v2Text(id3v2Tag(version, id3v2Frame(version, "TIT2", c.data)));
            EXPECT_EQ(tags.Title(), cyrillic) << version;
        }
    }
}

TEST(ID3v2Text, FillsTheTagSetFromItsFrames)
{
    const QByteArray frames = v4("TPE1", utf8Text(QStringLiteral("Кино"))) + v4("TALB", utf8Text(QStringLiteral("Альбом")))
        + v4("TRCK", latin1Text("05/12")) + v4("TDRC", latin1Text("1988-01-02")) + v4("TCON", latin1Text("17"))
        + v4("TCOP", latin1Text("Copyright, not the comment")) + v4("COMM", comment(utf8Text(""), utf8Text(QStringLiteral("Комментарий"))))
        + v4("TCOM", latin1Text("Composer")) + v4("TENC", latin1Text("Encoder")) + v4("TLAN", latin1Text("rus"))
        + v4("WXXX", latin1Text(QByteArray("\0http://example.org/", 20)));
    // The tag's last argument and the MPEG frames after it give the parser data past the frames,
    // which it must not read as frames.
    const TId3v2Tags tags = ParseID3v2Text(id3v2Tag(4, frames, 0, 512) + test::mpegFrames(2));
    EXPECT_EQ(tags.Artist(), QStringLiteral("Кино"));
    EXPECT_EQ(tags.Album(), QStringLiteral("Альбом"));
    EXPECT_EQ(tags.Track(), "05/12");
    // TDRC is cut to the year, and the bare number 17 in TCON resolves to a genre name.
    EXPECT_EQ(tags.Year(), "1988");
    EXPECT_EQ(tags.Genre(), QStringLiteral("Rock"));
    EXPECT_EQ(tags.Comment(), QStringLiteral("Комментарий"));
    EXPECT_EQ(tags.Composer(), QStringLiteral("Composer"));
    EXPECT_EQ(tags.Encoder(), QStringLiteral("Encoder"));
    EXPECT_EQ(tags.Copyright(), QStringLiteral("Copyright, not the comment"));
    EXPECT_EQ(tags.Language(), QStringLiteral("rus"));
    EXPECT_TRUE(tags.Link().isEmpty());
    EXPECT_TRUE(tags.Title().isEmpty());

    // TYER wins over TDRC; the first frame of a name wins.
    const TId3v2Tags v23 = ParseID3v2Text(id3v2Tag(3, v3("TDRC", latin1Text("2001")) + v3("TYER", latin1Text("1999"))
                                                         + v3("TIT2", latin1Text("First")) + v3("TIT2", latin1Text("Second"))));
    EXPECT_EQ(v23.Year(), "1999");
    EXPECT_EQ(v23.Title(), QStringLiteral("First"));
}

TEST(ID3v2Text, JoinsSeveralValuesWithASlash)
{
    // Each UTF-16 value keeps its own byte-order mark because mid(1) drops only the encoding byte.
    // The final terminator adds no empty value.
    const QByteArray twoUtf16 = utf16Text(QStringLiteral("Один")) + QByteArray(2, '\0') + utf16Text(QStringLiteral("Два")).mid(1)
        + QByteArray(2, '\0');
    // Only the first string carries a byte-order mark here; the second inherits it.
    const QByteArray markOnce = QByteArray("\x01\xFE\xFF", 3) + test::utf16Bytes(QStringLiteral("A"), true) + QByteArray(2, '\0')
        + test::utf16Bytes(QStringLiteral("B"), true);
    EXPECT_EQ(ParseID3v2Text(id3v2Tag(4, v4("TPE1", twoUtf16))).Artist(), QStringLiteral("Один/Два"));
    EXPECT_EQ(ParseID3v2Text(id3v2Tag(4, v4("TPE1", markOnce))).Artist(), QStringLiteral("A/B"));
    // "A\0\0B " holds an empty value between the two terminators, which is skipped, and a trailing
    // blank, which is trimmed, leaving "A/B".
    EXPECT_EQ(ParseID3v2Text(id3v2Tag(4, v4("TPE1", utf8Text(QString::fromUtf16(u"A\0\0B ", 5))))).Artist(), QStringLiteral("A/B"));
}

TEST(ID3v2Text, ResolvesGenreReferences)
{
    // Worked cases. A number in brackets or alone becomes its name, and a refinement after it
    // replaces the name. Several references join with '/'. "((" stands for a literal '(' and RX
    // and CR are named. Numbers past the list, such as 200, and numbers with leading zeros, such
    // as "0017", stay as written.
    const QPair<QByteArray, QString> cases[] = {
        {"(17)", "Rock"}, {"17", "Rock"}, {"(17)Rock", "Rock"}, {"(4)Eurodisco", "Eurodisco"},
        {"(17)(18)", "Rock/Techno"}, {QByteArray("17\0Rock", 7), "Rock"}, {QByteArray("13\0Rock", 7), "Pop/Rock"},
        {"Rock (live)", "Rock (live)"}, {"((Hello)", "(Hello)"}, {"(RX)", "Remix"}, {"CR", "Cover"},
        {"(200)", "(200)"}, {"200", "200"}, {"0017", "0017"},
    };
    for (const auto& [written, shown] : cases)
        EXPECT_EQ(ParseID3v2Text(id3v2Tag(3, v3("TCON", latin1Text(written)))).Genre(), shown) << written.toStdString();
}

TEST(ID3v2Text, PrefersTheCommentWithoutADescription)
{
    // The iTunNORM comment has a description, so the empty-description comment after it wins, and
    // the later plain "second" loses to the first plain one.
    const QByteArray itunes = v3("COMM", comment(latin1Text("iTunNORM"), latin1Text(" 0000044E 00000D3A")));
    const QByteArray plain = v3("COMM", comment(utf16Text(""), utf16Text(QStringLiteral("Комментарий"))));
    const QByteArray second = v3("COMM", comment(latin1Text(""), latin1Text("second")));
    EXPECT_EQ(ParseID3v2Text(id3v2Tag(3, itunes + plain + second)).Comment(), QStringLiteral("Комментарий"));
    // With only the described comment present, its text is used with the leading blank trimmed.
    EXPECT_EQ(ParseID3v2Text(id3v2Tag(3, itunes)).Comment(), QStringLiteral("0000044E 00000D3A"));
    // A UTF-16 description ending in an ASCII letter: its high zero byte is not the terminator.
    const QByteArray described = v3("COMM", comment(utf16Text(QStringLiteral("desc")), utf16Text(QStringLiteral("text"))));
    EXPECT_EQ(ParseID3v2Text(id3v2Tag(3, described)).Comment(), QStringLiteral("text"));
}

TEST(ID3v2Text, UndoesUnsynchronisation)
{
    // "ÿ" is 0xFF in ISO-8859-1 and UTF-16 little-endian puts 0xFF before 0x00 as well.
    const QString text = QStringLiteral("ÿÿ Кино");
    const QByteArray utf16 = utf16Text(text);
    // Puts a zero byte after every 0xFF, so the reader must drop the zero that follows each 0xFF
    // to restore the data.
    const auto unsynchronised = [](QByteArray bytes) {
        QByteArray out;
        for (const char c : bytes) {
            out += c;
            if (quint8(c) == 0xFF)
                out += '\0';
        }
        return out;
    };
    // Version 2.3: the whole tag after the header; the frame size counts the resynchronised data.
    const QByteArray v23Frames = v3("TIT2", utf16) + v3("TPE1", latin1Text("\xFF\xFF"));
    const QByteArray v23 = id3v2Tag(3, unsynchronised(v23Frames), 0x80);
    // Version 2.4: frame by frame, sizes count the bytes as stored; the tag flag says all frames are.
    const QByteArray stored = unsynchronised(utf16);
    // Frame flag 0x0002 marks this frame as unsynchronised.
    const QByteArray v24Frame = test::id3v2Frame(4, "TIT2", stored, 0x0002);
    const QByteArray v24TagFlag = id3v2Tag(4, test::id3v2Frame(4, "TIT2", stored), 0x80);
    // With a data length indicator in front of the data.
    const QByteArray v24Length = id3v2Tag(4, test::id3v2Frame(4, "TIT2", test::syncSafe(quint32(utf16.size())) + stored, 0x0003));

    const TId3v2Tags tags = ParseID3v2Text(v23);
    EXPECT_EQ(tags.Title(), text);
    EXPECT_EQ(tags.Artist(), QString::fromUtf16(u"\u044F\u044F")); // 0xFF is "я" in Windows-1251
    for (const QByteArray& tag : {id3v2Tag(4, v24Frame), v24TagFlag, v24Length})
        EXPECT_EQ(ParseID3v2Text(tag).Title(), text);
}

TEST(ID3v2Text, SkipsExtendedHeadersAndUnreadableFrames)
{
    const QByteArray title = v3("TIT2", latin1Text("Title"));
    // In version 2.3 the extended header size leaves out its own four bytes: a size of 6, then 6
    // bytes.
    const QByteArray v23 = id3v2Tag(3, test::be32(6) + QByteArray(6, '\0') + title, 0x40);
    // In version 2.4 the size includes itself: four size bytes plus one flag-count byte plus one
    // flag byte make 6.
    const QByteArray v24 = id3v2Tag(4, test::syncSafe(6) + QByteArray("\x01\x00", 2) + v4("TIT2", latin1Text("Title")), 0x40);
    EXPECT_EQ(ParseID3v2Text(v23).Title(), QStringLiteral("Title"));
    EXPECT_EQ(ParseID3v2Text(v24).Title(), QStringLiteral("Title"));

    const QByteArray skipped = v3("TPE1", latin1Text("compressed"), 0x0080) + v3("TALB", latin1Text("encrypted"), 0x0040)
        + v4("TCON", latin1Text("x"), 0) + v3("TRCK", QByteArray("\x07" "5"));
    // The grouping flag 0x0020 puts a group byte, here 'G', before the data, and the parser must
    // step over it to read "Grouped".
    const TId3v2Tags tags = ParseID3v2Text(id3v2Tag(3, skipped + v3("TIT2", "G" + latin1Text("Grouped"), 0x0020)));
    EXPECT_TRUE(tags.Artist().isEmpty());
    EXPECT_TRUE(tags.Album().isEmpty());
    EXPECT_TRUE(tags.Track().isEmpty());
    EXPECT_EQ(tags.Title(), QStringLiteral("Grouped"));

    // Version 2.2: three-letter ids; a compressed 2.2 tag is not read.
    const QByteArray v22 = id3v2Frame(2, "TT2", latin1Text("Title")) + id3v2Frame(2, "COM", comment(latin1Text(""), latin1Text("Note")));
    EXPECT_EQ(ParseID3v2Text(id3v2Tag(2, v22)).Title(), QStringLiteral("Title"));
    EXPECT_EQ(ParseID3v2Text(id3v2Tag(2, v22)).Comment(), QStringLiteral("Note"));
    // Header flag 0x40 on a version 2.2 tag marks compression, so nothing is returned.
    EXPECT_TRUE(ParseID3v2Text(id3v2Tag(2, v22, 0x40)).IsEmpty());
}

TEST(ID3v2Text, ReadsVersion4FramesWithPlainSizes)
{
    // Some writers put plain sizes into 2.4 tags: 200 is 00 00 00 C8, which no sync-safe number
    // has; 300 is 00 00 01 2C, which read sync-safe gives 172 and misses the next frame.
    for (const quint32 size : {200u, 300u}) {
        // Built by hand: id, plain big-endian size, two zero flag bytes, then the data.
        const QByteArray plain = "PRIV" + test::be32(size) + QByteArray(2, '\0') + QByteArray(int(size), 'x');
        const QByteArray tag = id3v2Tag(4, plain + v4("TIT2", latin1Text("Title")));
        EXPECT_EQ(ParseID3v2Text(tag).Title(), QStringLiteral("Title")) << size;
    }
}

TEST(ID3v2Text, ReadsLongFramesBehindALargePicture)
{
    // 23 characters repeated 300 times make 6900 characters, which come to over 13800 bytes in
    // UTF-16, behind a 300000-byte picture.
    const QString longTitle = QStringLiteral("Очень длинное название ").repeated(300);
    const QByteArray picture = v4("APIC", QByteArray(300000, '\xFF'));
    const QByteArray tag = id3v2Tag(4, picture + v4("TIT2", utf16Text(longTitle)), 0, 1000);
    test::Scratch scratch;
    FileReader file(scratch.file(tag + test::mpegFrames(4)));
    ASSERT_TRUE(file.isOpen());
    // The repetition leaves a trailing blank that is trimmed. The file reader and the in-memory
    // parser must agree.
    EXPECT_EQ(ReadID3v2Text(file).Title(), longTitle.trimmed());
    EXPECT_EQ(ParseID3v2Text(tag).Title(), longTitle.trimmed());
}

TEST(ID3v2Text, NoTagOrABrokenOneGivesNoTexts)
{
    const QByteArray title = v3("TIT2", latin1Text("Title"));
    for (const QByteArray& bytes : {QByteArray(), QByteArray("ID3"), test::mpegFrames(2), id3v2Tag(5, title),
                                    id3v2Tag(3, QByteArray(20, '\0') + title)}) {
        EXPECT_TRUE(ParseID3v2Text(bytes).IsEmpty()) << bytes.toHex().toStdString();
    }
    // A tag cut short still gives the frames that are whole, and the cut one as far as it goes.
    const QByteArray cut = id3v2Tag(3, v3("TPE1", latin1Text("Artist")) + title).chopped(2);
    EXPECT_EQ(ParseID3v2Text(cut).Artist(), QStringLiteral("Artist"));
    // Chopping two bytes takes "le" off the end of the title frame, and the parser keeps the part
    // that remains.
    EXPECT_EQ(ParseID3v2Text(cut).Title(), QStringLiteral("Tit"));
}

} // namespace
} // namespace kelvaro
