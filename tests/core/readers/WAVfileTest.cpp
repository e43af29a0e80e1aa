#include "readers/WAVfile.h"

#include "io/FileReader.h"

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

TEST(WAVfile, DurationComesFromTheChunkAfterFmt)
{
    struct Case {
        const char* name;
        Format format;
        QByteArray chunks;
        double duration;
    } cases[] = {
        // The chunk after "fmt " is taken for the audio whatever it is: 400 bytes of LIST
        // are 100 blocks.
        {"LIST before data", {}, chunk("LIST", QByteArray(400, 'i')) + chunk("data", QByteArray(176400, '\0')), 100.0 / 44100},
        // No block size: the bytes after the 44-byte header over the byte rate.
        {"block align 0", {.align = 0}, chunk("data", QByteArray(17640, '\0')), 0.1},
        // A "fact" chunk of 4 bytes holds less than a block of 8: the bytes after the header
        // of 68 count, "fact" among them.
        {"fact before data", {.tag = 0xFFFE, .byteRate = 352800, .align = 8, .bits = 32, .extra = QByteArray(24, '\0')},
         chunk("fact", le32(44100)) + chunk("data", QByteArray(352800, '\0')), (352800 + 12) / 352800.0},
        // Neither a block count nor a byte rate.
        {"no rates", {.byteRate = 0, .align = 0}, chunk("data", QByteArray(100, '\0')), 0.0},
        // A sample count without a sample rate gives nothing either.
        {"no sample rate", {.rate = 0}, chunk("data", QByteArray(400, '\0')), 0.0},
        // Nothing follows "fmt ": no data size.
        {"header only", {}, {}, 0.0},
    };
    test::Scratch scratch;
    TWAVfile w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(w.Load(scratch.file(wav(c.format, c.chunks), "t.wav")));
        ASSERT_TRUE(w.Valid());
        EXPECT_DOUBLE_EQ(w.Duration(), c.duration);
    }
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
        // Float is written as WAVE_FORMAT_EXTENSIBLE too, with a "fact" chunk before "data": the
        // 4 bytes of "fact" hold no block, so the duration counts every byte after the header,
        // the 12 of "fact" included.
        {"float.wav", 0xFFFE, 32, 68, (352800 + 12) / 352800.0},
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

    // ffmpeg puts its LIST INFO chunk between "fmt " and "data", and its size is taken for the
    // audio: the second of sound reads as a few samples.
    const QString list = test::CorpusPath(QStringLiteral("wav/list.wav"));
    ASSERT_TRUE(w.Load(list));
    const QByteArray bytes = test::readFile(list);
    ASSERT_EQ(bytes.mid(36, 4), "LIST");
    EXPECT_EQ(w.SampleCount(), *FileReader::u32le(bytes, 40) / 4);
    EXPECT_LT(w.Duration(), 0.01);
    EXPECT_EQ(w.FormatText(), QStringLiteral("Windows PCM"));
}

} // namespace
} // namespace kelvaro
