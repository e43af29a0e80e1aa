#include "readers/WAVfile.h"

#include "Corpus.h"
#include "TagFixtures.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::le32;

QByteArray le16(quint16 v)
{
    return test::bytes({char(v), char(v >> 8)});
}

struct Format {
    quint16 tag = 1;
    quint16 channels = 2;
    quint32 rate = 44100;
    quint32 byteRate = 176400;
    quint16 align = 4;
    quint16 bits = 16;
    QByteArray extra {}; // bytes of the "fmt " chunk after the 16 standard ones
};

QByteArray chunk(const QByteArray& id, const QByteArray& data)
{
    return id + le32(quint32(data.size())) + data;
}

// "RIFF", its size covering what follows, "WAVE", the "fmt " chunk and then `chunks`.
QByteArray wav(const Format& f, const QByteArray& chunks)
{
    const QByteArray fmt = le16(f.tag) + le16(f.channels) + le32(f.rate) + le32(f.byteRate) + le16(f.align)
        + le16(f.bits) + f.extra;
    const QByteArray body = "WAVE" + chunk("fmt ", fmt) + chunks;
    return "RIFF" + le32(quint32(body.size())) + body;
}

TEST(WAVfile, ReadsTheHeaderOfPlainFiles)
{
    test::Scratch scratch;
    TWAVfile w;
    const QByteArray file = wav({}, chunk("data", QByteArray(176400, '\0')));
    ASSERT_TRUE(w.Load(scratch.file(file, "t.wav")));
    ASSERT_TRUE(w.Valid());
    EXPECT_EQ(w.FormatSize(), 16u);
    EXPECT_EQ(w.HeaderSize(), 44);
    EXPECT_EQ(w.FileSize(), file.size());
    EXPECT_EQ(w.SampleCount(), 44100u);
    EXPECT_DOUBLE_EQ(w.Duration(), 1.0);
    EXPECT_DOUBLE_EQ(w.Bitrate(), 1411.2);
    EXPECT_EQ(w.FormatText(), QStringLiteral("Windows PCM"));
    EXPECT_EQ(w.ChannelModeText(), QStringLiteral("Stereo"));
    EXPECT_EQ(w.BitsPerSample(), 16);
}

TEST(WAVfile, DurationComesFromTheDataChunk)
{
    const QByteArray second = QByteArray(176400, '\0');
    QByteArray runsPast = chunk("LIST", QByteArray(40, 'i')) + chunk("data", second);
    runsPast.replace(4, 4, le32(0x7FFFFFF0));
    struct Case {
        const char* name;
        Format format;
        QByteArray chunks;
        double duration;
        qint64 headerSize;
    } cases[] = {
        // The chunks after "fmt " are walked to "data".
        {"LIST before data", {}, chunk("LIST", QByteArray(400, 'i')) + chunk("data", second), 1.0, 44 + 408},
        {"fact before data", {.tag = 0xFFFE, .byteRate = 352800, .align = 8, .bits = 32, .extra = QByteArray(24, '\0')},
         chunk("fact", le32(44100)) + chunk("data", QByteArray(352800, '\0')), 1.0, 68 + 12},
        // An odd-sized chunk is followed by a pad byte that its size does not count.
        {"odd chunk padded", {}, chunk("LIST", QByteArray(3, 'i')) + '\0' + chunk("data", second), 1.0, 44 + 12},
        // A "fmt " chunk of odd size is padded too.
        {"odd fmt", {.extra = QByteArray(1, '\0')}, QByteArray(1, '\0') + chunk("data", second), 1.0, 46},
        // A chunk whose size runs past the end of the file ends the walk: no data chunk, so the
        // bytes after the 44-byte header over the byte rate.
        {"chunk runs past the end", {}, runsPast, (36 + runsPast.size() - 44) / 176400.0, 44},
        // No block size: the bytes after the header over the byte rate.
        {"block align 0", {.align = 0}, chunk("data", QByteArray(17640, '\0')), 0.1, 44},
        // Neither a block count nor a byte rate.
        {"no rates", {.byteRate = 0, .align = 0}, chunk("data", QByteArray(100, '\0')), 0.0, 44},
        // A sample count without a sample rate gives nothing either.
        {"no sample rate", {.rate = 0}, chunk("data", QByteArray(400, '\0')), 0.0, 44},
        // Nothing follows "fmt ": no data size, and the header ends with the file.
        {"header only", {}, {}, 0.0, 36},
    };
    test::Scratch scratch;
    TWAVfile w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(w.Load(scratch.file(wav(c.format, c.chunks), "t.wav")));
        ASSERT_TRUE(w.Valid());
        EXPECT_DOUBLE_EQ(w.Duration(), c.duration);
        EXPECT_EQ(w.HeaderSize(), c.headerSize);
        EXPECT_EQ(w.MissingShare(), 0.0);
    }
}

// A copy cut short: the "data" chunk states more bytes than the file holds.
TEST(WAVfile, MissingShareOfACutFile)
{
    const QByteArray whole = wav({}, chunk("LIST", QByteArray(10, 'i')) + chunk("data", QByteArray(10000, '\0')));
    const qint64 dataAt = whole.size() - 10000;
    struct Case {
        qint64 length;
        double missing;
    } cases[] = {
        {whole.size(), 0.0}, {dataAt + 3000, 0.7}, {dataAt, 1.0}, {dataAt + 9950, 0.005},
    };
    test::Scratch scratch;
    TWAVfile w;
    for (const Case& c : cases) {
        ASSERT_TRUE(w.Load(scratch.file(whole.left(c.length), "t.wav")));
        EXPECT_DOUBLE_EQ(w.MissingShare(), c.missing) << c.length;
        // What the header states stays the duration.
        EXPECT_EQ(w.SampleCount(), 2500u) << c.length;
    }

    // A writer that could not seek back left the size unknown: nothing is judged.
    QByteArray streamed = whole;
    streamed.replace(dataAt - 4, 4, le32(0xFFFFFFFF));
    ASSERT_TRUE(w.Load(scratch.file(streamed, "t.wav")));
    EXPECT_EQ(w.MissingShare(), 0.0);
}

TEST(WAVfile, FileSizeAndHeaderSizeComeFromTheHeader)
{
    test::Scratch scratch;
    TWAVfile w;
    // A RIFF size beyond the file: the header's word counts, not the disk.
    QByteArray file = wav({}, chunk("data", QByteArray(4000, '\0')));
    file.replace(4, 4, le32(0xFFFFFFF0));
    ASSERT_TRUE(w.Load(scratch.file(file, "t.wav")));
    EXPECT_EQ(w.FileSize(), 0xFFFFFFF0LL + 8);

    // A "fmt " size beyond the file: the header size stops at the file size and the data size
    // is not read.
    file = wav({}, chunk("data", QByteArray(4000, '\0')));
    file.replace(16, 4, le32(0x7FFFFFF0));
    ASSERT_TRUE(w.Load(scratch.file(file, "t.wav")));
    EXPECT_EQ(w.HeaderSize(), file.size());
    EXPECT_EQ(w.SampleCount(), 0u);
    EXPECT_EQ(w.Duration(), 0.0);
}

TEST(WAVfile, FormatAndChannelTexts)
{
    struct Case {
        quint16 tag;
        const char* text;
    } formats[] = {
        {1, "Windows PCM"}, {2, "Microsoft ADPCM"}, {3, ""}, {6, "A-LAW"}, {7, "MU-LAW"},
        {17, "DVI/IMA ADPCM"}, {85, "MPEG Layer III"}, {0xFFFE, ""}, {0, ""},
    };
    test::Scratch scratch;
    TWAVfile w;
    for (const Case& c : formats) {
        ASSERT_TRUE(w.Load(scratch.file(wav({.tag = c.tag}, {}), "t.wav")));
        EXPECT_TRUE(w.Valid()) << c.tag;
        EXPECT_EQ(w.FormatText(), QLatin1String(c.text)) << c.tag;
    }
    const QPair<quint16, const char*> channels[] = {{1, "Mono"}, {2, "Stereo"}, {3, "Multichannel"}, {6, "Multichannel"}};
    for (const auto& [count, text] : channels) {
        ASSERT_TRUE(w.Load(scratch.file(wav({.channels = count}, {}), "t.wav")));
        EXPECT_EQ(w.ChannelModeText(), QLatin1String(text)) << count;
    }
}

TEST(WAVfile, InvalidHeadersLeaveTheReaderReset)
{
    const QByteArray good = wav({}, chunk("data", QByteArray(400, '\0')));
    QByteArray junkFirst = good;
    junkFirst.insert(12, chunk("JUNK", QByteArray(28, '\0')));
    struct Case {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"fmt not first", junkFirst},
        {"no RIFF", "RIFX" + good.mid(4)},
        {"not WAVE", good.left(8) + "AVI " + good.mid(12)},
        {"no channels", wav({.channels = 0}, {})},
        {"cut before the channels", good.left(22)},
        {"empty", {}},
    };
    test::Scratch scratch;
    TWAVfile w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(w.Load(scratch.file(good, "t.wav")));
        ASSERT_TRUE(w.Valid());
        // The file reads: only the header is not a WAV header.
        EXPECT_TRUE(w.Load(scratch.file(c.file, "t.wav")));
        EXPECT_FALSE(w.Valid());
        EXPECT_EQ(w.Duration(), 0.0);
        EXPECT_EQ(w.SampleRate(), 0u);
        EXPECT_EQ(w.FileSize(), 0);
        EXPECT_EQ(w.Bitrate(), 0.0);
        EXPECT_EQ(w.ChannelModeText(), QStringLiteral("Unknown"));
    }
    EXPECT_FALSE(w.Load(scratch.path(QStringLiteral("missing.wav"))));
    EXPECT_FALSE(w.Valid());
}

// WAV files by ffmpeg (tests/corpus/make-corpus.sh): one second of 44.1 kHz stereo each.
TEST(WAVfile, ReadsFilesOfFfmpeg)
{
    struct Case {
        const char* file;
        quint16 tag;
        int bits;
        qint64 headerSize;
        double duration;
    } cases[] = {
        {"pcm16.wav", 1, 16, 44, 1.0},
        // WAVE_FORMAT_EXTENSIBLE, with "data" right after the 40-byte "fmt ".
        {"extensible24.wav", 0xFFFE, 24, 68, 1.0},
        // Float is written as WAVE_FORMAT_EXTENSIBLE too, with a "fact" chunk before "data".
        {"float.wav", 0xFFFE, 32, 80, 1.0},
    };
    TWAVfile w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = test::CorpusPath(QStringLiteral("wav/") + QLatin1String(c.file));
        ASSERT_TRUE(w.Load(path));
        ASSERT_TRUE(w.Valid());
        EXPECT_EQ(w.FormatTag(), c.tag);
        EXPECT_EQ(w.BitsPerSample(), c.bits);
        EXPECT_EQ(w.Channels(), 2);
        EXPECT_EQ(w.SampleRate(), 44100u);
        EXPECT_EQ(w.HeaderSize(), c.headerSize);
        EXPECT_EQ(w.FileSize(), QFileInfo(path).size());
        EXPECT_DOUBLE_EQ(w.Duration(), c.duration);
        EXPECT_DOUBLE_EQ(w.Bitrate(), 44100.0 * 2 * c.bits / 1000);
    }

    // ffmpeg puts its LIST INFO chunk between "fmt " and "data", and A-law gets a "fact" chunk.
    struct Other {
        const char* file;
        const char* chunk;
        double duration;
        const char* format;
    } others[] = {{"list.wav", "LIST", 1.0, "Windows PCM"}, {"alaw.wav", "fact", 2.0, "A-LAW"}};
    for (const Other& c : others) {
        SCOPED_TRACE(c.file);
        const QString path = test::CorpusPath(QStringLiteral("wav/") + QLatin1String(c.file));
        ASSERT_TRUE(w.Load(path));
        ASSERT_EQ(test::readFile(path).mid(12 + 8 + w.FormatSize(), 4), c.chunk);
        EXPECT_DOUBLE_EQ(w.Duration(), c.duration);
        EXPECT_EQ(w.FileSize(), QFileInfo(path).size());
        EXPECT_EQ(w.FormatText(), QLatin1String(c.format));
        EXPECT_EQ(w.MissingShare(), 0.0);
    }
}

} // namespace
} // namespace kelvaro
