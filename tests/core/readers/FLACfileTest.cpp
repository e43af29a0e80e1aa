#include "readers/FLACfile.h"

#include "io/AnsiCodec.h"

#include "Corpus.h"
#include "TagFixtures.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::bytes;
using test::le32;

constexpr quint8 Last = 0x80;

QByteArray be24(quint32 v)
{
    return bytes({char(v >> 16), char(v >> 8), char(v)});
}

QByteArray block(quint8 typeAndFlag, const QByteArray& data)
{
    return char(typeAndFlag) + be24(quint32(data.size())) + data;
}

// "fLaC" and a STREAMINFO block: block and frame sizes, then rate (20 bits), channels − 1
// (3), bits − 1 (5) and the sample count (36) packed big-endian, then the MD5.
QByteArray flacHead(quint32 rate, int channels, int bits, quint64 samples, bool last = false)
{
    const quint64 packed = quint64(rate) << 44 | quint64(channels - 1) << 41 | quint64(bits - 1) << 36 | samples;
    QByteArray body = bytes({0x10, 0x00, 0x10, 0x00}) + QByteArray(6, '\0');
    for (int shift = 56; shift >= 0; shift -= 8)
        body += char(packed >> shift);
    body += QByteArray(16, '\x55');
    return "fLaC" + block(last ? Last : 0, body);
}

QByteArray commentBlockData(const QByteArray& vendor, const QList<QByteArray>& comments)
{
    QByteArray data = le32(quint32(vendor.size())) + vendor + le32(quint32(comments.size()));
    for (const QByteArray& c : comments)
        data += le32(quint32(c.size())) + c;
    return data;
}

// A frame header's sync code, so the tests can see where the audio starts.
const QByteArray Frames = bytes({char(0xFF), char(0xF8)}) + QByteArray(998, '\x22');

TEST(FLACfile, DecodesStreamInfo)
{
    struct Case {
        const char* name;
        quint32 rate;
        int channels;
        int bits;
        quint64 samples;
        const char* mode;
    } cases[] = {
        {"CD", 44100, 2, 16, 441000, "Stereo"},
        {"mono", 22050, 1, 8, 22050, "Mono"},
        {"hi-res", 96000, 2, 24, 96000, "Stereo"},
        {"surround, 32 bits", 48000, 6, 32, 4800, "Multi Channel"},
        {"highest rate of 20 bits", 655350, 8, 4, 655350, "Multi Channel"},
        // 2^32 + 44100 samples: the top bits of the count lie in the nibble before the rest.
        {"36-bit sample count", 44100, 2, 16, (quint64(1) << 32) + 44100, "Stereo"},
    };
    test::Scratch scratch;
    TFLACfile flac;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(flac.Load(scratch.file(flacHead(c.rate, c.channels, c.bits, c.samples, true) + Frames, "t.flac")));
        EXPECT_EQ(flac.SampleRate(), int(c.rate));
        EXPECT_EQ(flac.Channels(), c.channels);
        EXPECT_EQ(flac.BitsPerSample(), c.bits);
        EXPECT_EQ(flac.Samples(), qint64(c.samples));
        EXPECT_EQ(flac.ChannelModeText(), QLatin1String(c.mode));
        EXPECT_DOUBLE_EQ(flac.Duration(), double(c.samples) / c.rate);
        EXPECT_EQ(flac.Header().size(), 42);
        // STREAMINFO flagged last: the audio follows it.
        EXPECT_EQ(flac.AudioOffset(), 42);
        EXPECT_EQ(flac.FileSize(), 42 + Frames.size());
    }
}

TEST(FLACfile, BitrateIsTheAudioBytesOverThePlayingTime)
{
    test::Scratch scratch;
    TFLACfile flac;
    // Halves go to the even neighbour.
    struct Case {
        quint32 rate;
        quint64 samples;
        qsizetype audioBytes;
        int bitrate;
    } cases[] = {
        {44100, 4 * 44100, 100000, 200},
        {44100, 1000, 1000, 353},
        {8000, 32000, 1000250, 2000},   // 2000.5 → 2000
        {8000, 32000, 1000750, 2002},   // 2001.5 → 2002
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.audioBytes);
        ASSERT_TRUE(flac.Load(scratch.file(flacHead(c.rate, 2, 16, c.samples, true) + QByteArray(c.audioBytes, 'a'), "t.flac")));
        EXPECT_EQ(flac.Bitrate(), c.bitrate);
    }
}

TEST(FLACfile, WalksTheMetadataBlocks)
{
    const QByteArray seekTable = block(3, QByteArray(18, '\x01'));
    const QByteArray comments = commentBlockData("reference libFLAC 1.4.2", {"ENCODER=mine"});
    const QByteArray application = block(2, "abcd" + QByteArray(6, '\x02'));
    const QByteArray file = flacHead(44100, 2, 16, 44100) + seekTable + block(4, comments) + block(6, QByteArray(300, '\x03'))
        + block(1, QByteArray(100, '\0')) + application + block(Last | 1, QByteArray(50, '\0')) + Frames;

    test::Scratch scratch;
    TFLACfile flac;
    ASSERT_TRUE(flac.Load(scratch.file(file, "t.flac")));
    EXPECT_EQ(flac.AudioOffset(), file.size() - Frames.size());
    EXPECT_EQ(flac.CommentIndex(), 2);
    EXPECT_EQ(flac.CommentOffset(), 42 + seekTable.size() + 4);
    EXPECT_EQ(flac.CommentSize(), comments.size());
    EXPECT_EQ(flac.VendorText(), "reference libFLAC 1.4.2");
    EXPECT_TRUE(flac.HasComments());
    EXPECT_EQ(flac.Encoder(), "mine");
    // The first padding is noted, the picture (type 6) skipped, the second padding kept.
    EXPECT_EQ(flac.PaddingIndex(), 4);
    EXPECT_EQ(flac.PaddingLength(), 100);
    EXPECT_FALSE(flac.PaddingLast());
    EXPECT_TRUE(flac.ExtraPadding());
    ASSERT_EQ(flac.OtherBlocks().size(), 3);
    EXPECT_EQ(flac.OtherBlocks()[0].Header + flac.OtherBlocks()[0].Data, seekTable);
    EXPECT_EQ(flac.OtherBlocks()[1].Header + flac.OtherBlocks()[1].Data, application);
    EXPECT_EQ(flac.OtherBlocks()[2].Header, char(Last | 1) + be24(50));
}

TEST(FLACfile, FirstCommentOfANameWins)
{
    AnsiCodec::setCodePage(QStringLiteral("windows-1251"));
    const QByteArray comments = commentBlockData(
        "v", {"artist=First", "ARTIST=Second", "no equals sign", "Encoder=" + QStringLiteral("Кодер").toUtf8(),
              "REPLAYGAIN_TRACK_GAIN=-1.5 dB", "title=", "TITLE=After empty", "Комментарий=x"});
    test::Scratch scratch;
    TFLACfile flac;
    ASSERT_TRUE(flac.Load(scratch.file(flacHead(44100, 2, 16, 44100) + block(Last | 4, comments) + Frames, "t.flac")));

    EXPECT_EQ(flac.Field("ARTIST"), "First");
    // Converted to the 8-bit code page.
    EXPECT_EQ(flac.Encoder(), AnsiCodec::encode(u"Кодер"));
    // A field is taken while it is still empty, so an empty first value gives way.
    EXPECT_EQ(flac.Field("TITLE"), "After empty");
    EXPECT_TRUE(flac.Field("ALBUM").isEmpty());
    EXPECT_TRUE(flac.Field("NOT A FIELD").isEmpty());

    // Names with no field and later repeats, in file order; names upper-cased in ASCII only.
    QList<QPair<QByteArray, QByteArray>> others;
    for (const TFLACfile::Comment& c : flac.OtherComments())
        others.append({c.Name, c.Value});
    const QList<QPair<QByteArray, QByteArray>> expected {
        {"ARTIST", "Second"}, {"REPLAYGAIN_TRACK_GAIN", "-1.5 dB"}, {QStringLiteral("Комментарий").toUtf8(), "x"}};
    EXPECT_EQ(others, expected);
}

TEST(FLACfile, CommentLengthsPastTheBlockKeepWhatWasRead)
{
    // The second comment claims more bytes than there are: the first stays.
    QByteArray data = commentBlockData("v", {"ARTIST=Kept", "TITLE=Lost"});
    data.replace(data.indexOf("TITLE") - 4, 4, le32(0x7FFFFFF0));
    test::Scratch scratch;
    TFLACfile flac;
    ASSERT_TRUE(flac.Load(scratch.file(flacHead(44100, 2, 16, 44100) + block(Last | 4, data) + Frames, "t.flac")));
    EXPECT_EQ(flac.Field("ARTIST"), "Kept");
    EXPECT_TRUE(flac.Field("TITLE").isEmpty());
    EXPECT_TRUE(flac.HasComments());

    // A vendor length past the end leaves no comments at all.
    data = le32(0xFFFFFFFF) + data.mid(4);
    ASSERT_TRUE(flac.Load(scratch.file(flacHead(44100, 2, 16, 44100) + block(Last | 4, data) + Frames, "t.flac")));
    EXPECT_TRUE(flac.Field("ARTIST").isEmpty());
    EXPECT_FALSE(flac.HasComments());
}

TEST(FLACfile, DecodesUtf8ItsOwnWay)
{
    struct Case {
        const char* name;
        QByteArray value;
        QString text;
    } cases[] = {
        {"ASCII", "abc", QStringLiteral("abc")},
        {"two-byte", QStringLiteral("Кино é").toUtf8(), QStringLiteral("Кино é")},
        {"three-byte", QStringLiteral("€‰").toUtf8(), QStringLiteral("€‰")},
        // Any lead byte with bit 5 set opens three bytes, even 0xA0..0xBF.
        {"continuation byte as lead", bytes({'a', char(0xA1), char(0x81), char(0x82), 'b'}),
         QString(u'a') + QChar(0x1042) + u'b'},
        // F0 9F 98 80 (U+1F600) is read as F0 9F 98, then 80 opens a two-byte sequence with 'x',
        // which is no continuation byte.
        {"four-byte", bytes({'a', char(0xF0), char(0x9F), char(0x98), char(0x80), 'x'}),
         QString(u'a') + QChar(0x07D8)},
        {"bad continuation", bytes({'a', char(0xD0), 'b', 'c'}), QStringLiteral("a")},
        {"cut at the end", bytes({'a', 'b', char(0xE2), char(0x82)}), QStringLiteral("ab")},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFLACfile::DecodeUtf8(c.value), c.text) << c.name;
}

TEST(FLACfile, InvalidStreams)
{
    const QByteArray good = flacHead(44100, 2, 16, 44100, true) + Frames;
    struct Case {
        const char* name;
        QByteArray file;
        bool headerRead; // "fLaC" found, so the STREAMINFO values stay visible
    } cases[] = {
        {"empty file", {}, false},
        {"no marker", "fLaX" + good.mid(4), false},
        {"MP3 frames", test::mpegFrames(20), false},
        {"unknown length", flacHead(44100, 2, 16, 0, true) + Frames, true},
        {"rate 0", flacHead(0, 2, 16, 44100, true) + Frames, true},
        // The last two bytes of the sample count are missing and read as zeros.
        {"cut inside STREAMINFO", good.left(24), true},
    };
    test::Scratch scratch;
    TFLACfile flac;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(flac.Load(scratch.file(good, "t.flac")));
        EXPECT_FALSE(flac.Load(scratch.file(c.file, "t.flac")));
        EXPECT_FALSE(flac.IsValid());
        EXPECT_EQ(flac.Duration(), 0.0);
        EXPECT_EQ(flac.Bitrate(), 0);
        EXPECT_EQ(flac.AudioOffset(), 0);
        EXPECT_TRUE(flac.ChannelModeText().isEmpty());
        EXPECT_EQ(flac.FileSize(), c.file.size());
        if (!c.headerRead) {
            EXPECT_EQ(flac.SampleRate(), 0);
        }
    }
    EXPECT_FALSE(flac.Load(scratch.path(QStringLiteral("missing.flac"))));
    EXPECT_EQ(flac.FileSize(), 0);
}

TEST(FLACfile, LeadingID3v2TagIsSkipped)
{
    const QByteArray stream = flacHead(44100, 2, 16, 44100, true) + Frames;
    test::Scratch scratch;
    TFLACfile flac;

    const QByteArray tag = test::id3v2Tag(3, test::id3v2Frame(3, "TIT2", test::latin1Text("x")), 0, 2048);
    ASSERT_TRUE(flac.Load(scratch.file(tag + stream, "t.flac")));
    EXPECT_EQ(flac.ID3v2().TagSize(), tag.size());
    EXPECT_EQ(flac.AudioOffset(), tag.size() + 42);

    // A tag that claims more than the file holds counts as none: the marker is then not at 0.
    QByteArray lying = tag;
    lying.replace(6, 4, test::syncSafe(0x0FFFFFFF));
    EXPECT_FALSE(flac.Load(scratch.file(lying + stream, "t.flac")));
}

TEST(FLACfile, DamagedBlockLengthsEndTheWalkInsideTheFile)
{
    test::Scratch scratch;
    TFLACfile flac;
    // A block that claims 16 MB: the walk runs off the end, the audio offset stays at the end
    // and the bitrate at 0 rather than below.
    const QByteArray runaway = flacHead(44100, 2, 16, 44100) + char(3) + be24(0xFFFFFF) + Frames;
    ASSERT_TRUE(flac.Load(scratch.file(runaway, "t.flac")));
    EXPECT_EQ(flac.AudioOffset(), runaway.size());
    EXPECT_EQ(flac.Bitrate(), 0);
    ASSERT_EQ(flac.OtherBlocks().size(), 1);
    EXPECT_EQ(flac.OtherBlocks()[0].Data.size(), Frames.size());

    // An empty block ends the walk: the comments behind it are not read.
    const QByteArray empty = flacHead(44100, 2, 16, 44100) + block(1, {}) + block(Last | 4, commentBlockData("v", {"ENCODER=x"}));
    ASSERT_TRUE(flac.Load(scratch.file(empty + Frames, "t.flac")));
    EXPECT_EQ(flac.AudioOffset(), 46);
    EXPECT_TRUE(flac.Encoder().isEmpty());

    // A file of nothing but tiny blocks never flagged last: the walk gives up after a few
    // thousand blocks instead of copying every one.
    const QByteArray tiny = flacHead(44100, 2, 16, 44100) + block(2, "a").repeated(100000);
    ASSERT_TRUE(flac.Load(scratch.file(tiny, "t.flac")));
    EXPECT_LE(flac.OtherBlocks().size(), 4096);
    EXPECT_LT(flac.AudioOffset(), tiny.size());
}

TEST(FLACfile, CutFilesNeitherCrashNorOverread)
{
    const QByteArray file = test::id3v2Tag(3, test::id3v2Frame(3, "TIT2", test::latin1Text("x")))
        + flacHead(44100, 2, 16, 44100) + block(3, QByteArray(18, 1)) + block(4, commentBlockData("vendor", {"A=b", "ENCODER=e"}))
        + block(Last | 1, QByteArray(20, 0)) + Frames.left(10);
    test::Scratch scratch;
    const QString path = scratch.path(QStringLiteral("cut.flac"));
    TFLACfile flac;
    for (qsizetype n = 0; n <= file.size(); ++n) {
        test::writeFile(path, file.left(n));
        flac.Load(path);
        ASSERT_EQ(flac.FileSize(), n);
        ASSERT_LE(flac.AudioOffset(), n);
        ASSERT_LE(flac.VendorText().size(), n);
    }
}

// Real files by the flac tool (tests/corpus/make-corpus.sh).
TEST(FLACfile, ReadsFilesOfTheFlacTool)
{
    struct Case {
        const char* file;
        int rate;
        int channels;
        int bits;
        qint64 leadingTag;
    } cases[] = {
        {"stereo16.flac", 44100, 2, 16, 0},
        {"hires24-96k.flac", 96000, 2, 24, 0},
        {"mono.flac", 44100, 1, 16, 0},
        {"tagged.flac", 44100, 2, 16, 0},
        {"id3v2-front.flac", 44100, 2, 16, 2048},
    };
    TFLACfile flac;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = test::CorpusPath(QStringLiteral("flac/") + QLatin1String(c.file));
        ASSERT_TRUE(flac.Load(path));
        EXPECT_EQ(flac.SampleRate(), c.rate);
        EXPECT_EQ(flac.Channels(), c.channels);
        EXPECT_EQ(flac.BitsPerSample(), c.bits);
        // One second of tone.
        EXPECT_EQ(flac.Samples(), c.rate);
        EXPECT_DOUBLE_EQ(flac.Duration(), 1.0);
        EXPECT_EQ(flac.FileSize(), QFileInfo(path).size());
        EXPECT_EQ(flac.ID3v2().TagSize(), c.leadingTag);
        // The walk ends where the first frame starts with its sync code.
        const QByteArray sync = test::readFile(path).mid(flac.AudioOffset(), 2);
        EXPECT_EQ(sync, bytes({char(0xFF), char(0xF8)}));
        EXPECT_GT(flac.Bitrate(), 0);
        EXPECT_LT(flac.Bitrate(), c.rate * c.channels * c.bits / 1000);
    }
}

TEST(FLACfile, ReadsTheCommentsOfATaggedFile)
{
    AnsiCodec::setCodePage(QStringLiteral("windows-1251"));
    TFLACfile flac;
    // STREAMINFO, SEEKTABLE, VORBIS_COMMENT, PICTURE, PADDING (last).
    ASSERT_TRUE(flac.Load(test::CorpusPath(QStringLiteral("flac/tagged.flac"))));
    EXPECT_EQ(flac.CommentIndex(), 2);
    EXPECT_EQ(flac.PaddingIndex(), 4);
    EXPECT_TRUE(flac.PaddingLast());
    EXPECT_FALSE(flac.ExtraPadding());
    ASSERT_EQ(flac.OtherBlocks().size(), 1); // the seek table
    EXPECT_TRUE(flac.VendorText().startsWith("reference libFLAC"));
    EXPECT_EQ(flac.Encoder(), AnsiCodec::encode(u"Кодер 1.2"));
    EXPECT_EQ(flac.Field("ARTIST"), AnsiCodec::encode(u"Первый"));
    EXPECT_EQ(flac.Field("TRACKNUMBER"), "3");
    ASSERT_EQ(flac.OtherComments().size(), 1);
    EXPECT_EQ(flac.OtherComments()[0].Value, AnsiCodec::encode(u"Второй"));
}

} // namespace
} // namespace kelvaro
