#include "readers/WAVPackfile.h"

#include "AudioHeaderFixtures.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::Block;
using test::blockHeader;
using test::le16;
using test::le32;
using test::rateIndex;

// The encoder's configuration sub-block: id 0x65, two words, the speed byte first.
QByteArray configBlock(quint8 speed)
{
    return test::bytes({char(0x65), 0x02, char(speed), 0, 0, 0});
}

// Stands for the compressed audio: bytes that hold no sub-block id.
QByteArray audio(int size)
{
    return QByteArray(size, '\x33');
}

// A RIFF WAVE file whose "data" chunk holds a version 3 stream; `chunks` go between "WAVE" and
// the stream. The default format: PCM, stereo, 44100 Hz, 16 bits.
QByteArray fmtChunk(quint16 channels = 2, quint32 sampleRate = 44100, quint32 bytesPerSecond = 176400)
{
    return "fmt " + le32(16) + le16(1) + le16(channels) + le32(sampleRate) + le32(bytesPerSecond) + le16(4) + le16(16);
}

QByteArray version3Header(quint16 lossyBits, quint16 flags, quint32 totalSamples = 441000, quint32 size = 1000)
{
    return "wvpk" + le32(size) + le16(3) + le16(lossyBits) + le16(flags) + le16(0) + le32(totalSamples) + le32(0) + le32(0)
        + le32(0) + QByteArray(4, '\0');
}

QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

QByteArray dataChunk(const QByteArray& body)
{
    return "data" + le32(quint32(body.size())) + body;
}

class WAVPackfileTest : public ::testing::Test {
protected:
    QString file(const QByteArray& bytes) { return scratch.file(bytes, QStringLiteral("f%1.wv").arg(++count)); }

    test::Scratch scratch;
    int count = 0;
    TWAVPackfile wv;
};

TEST_F(WAVPackfileTest, ReadsAVersion4Stream)
{
    // 125000 bytes of stream over 10 s are 100 kbit/s; the APE tag does not count.
    const QByteArray stream = blockHeader({}) + configBlock(0) + audio(125000 - 32 - 6);
    const QByteArray ape = test::apeTag({{"Title", "Song"}, {"Artist", "Band"}});
    ASSERT_TRUE(wv.Load(file(stream + ape)));

    EXPECT_TRUE(wv.IsValid());
    EXPECT_EQ(wv.Version(), 4u);
    EXPECT_EQ(wv.Channels(), 2);
    EXPECT_EQ(wv.ChannelModeText(), QStringLiteral("Stereo"));
    EXPECT_EQ(wv.BitsPerSample(), 16);
    EXPECT_EQ(wv.SampleRate(), 44100);
    EXPECT_EQ(wv.Samples(), 441000);
    EXPECT_EQ(wv.BlockSamples(), 22050u);
    EXPECT_DOUBLE_EQ(wv.Duration(), 10.0);
    EXPECT_EQ(wv.FileSize(), stream.size() + ape.size());
    EXPECT_EQ(wv.APETagSize(), ape.size());
    EXPECT_DOUBLE_EQ(wv.Bitrate(), 100.0);
    EXPECT_EQ(wv.EncoderText(), QStringLiteral("lossless (normal)"));
    EXPECT_EQ(wv.APETag().GetValue(QStringLiteral("Artist")), "Band");
}

TEST_F(WAVPackfileTest, Version4FlagsGiveChannelsBitsRateAndMode)
{
    struct Case {
        const char* name;
        quint32 flags;
        int channels;
        int bits;
        int sampleRate;
        const char* mode;
    } cases[] = {
        {"mono", 0x4 | 1 | rateIndex(9), 1, 16, 44100, "lossless"},
        {"8-bit", 0 | rateIndex(9), 2, 8, 44100, "lossless"},
        {"24-bit", 2 | rateIndex(9), 2, 24, 44100, "lossless"},
        {"32-bit", 3 | rateIndex(9), 2, 32, 44100, "lossless"},
        {"hybrid", 0x8 | 1 | rateIndex(9), 2, 16, 44100, "hybrid lossy"},
        {"6000 Hz", 1 | rateIndex(0), 2, 16, 6000, "lossless"},
        {"11025 Hz", 1 | rateIndex(3), 2, 16, 11025, "lossless"},
        {"48000 Hz", 1 | rateIndex(10), 2, 16, 48000, "lossless"},
        {"96000 Hz", 1 | rateIndex(13), 2, 16, 96000, "lossless"},
        {"192000 Hz", 1 | rateIndex(14), 2, 16, 192000, "lossless"},
        // Index 15 means a rate stored elsewhere; it is taken as 44100, like any larger index.
        {"custom rate", 1 | rateIndex(15), 2, 16, 44100, "lossless"},
        {"index 31", 1 | rateIndex(31), 2, 16, 44100, "lossless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(wv.Load(file(blockHeader({.flags = c.flags}) + audio(1000))));
        EXPECT_EQ(wv.Channels(), c.channels);
        EXPECT_EQ(wv.BitsPerSample(), c.bits);
        EXPECT_EQ(wv.SampleRate(), c.sampleRate);
        EXPECT_EQ(wv.EncoderText(), QLatin1String(c.mode));
    }
    EXPECT_EQ(wv.ChannelModeText(), QStringLiteral("Stereo"));
}

TEST_F(WAVPackfileTest, Version4SpeedComesFromTheFirstConfigurationBlock)
{
    struct Case {
        const char* name;
        QByteArray body;
        const char* mode;
    } cases[] = {
        {"high", configBlock(8), "lossless (high)"},
        {"normal", configBlock(0), "lossless (normal)"},
        {"fast", configBlock(2), "lossless (fast)"},
        {"very fast", configBlock(6), "lossless (very fast)"},
        {"very high", configBlock(0x18), "lossless"},
        {"first pair wins", audio(100) + configBlock(2) + configBlock(8), "lossless (fast)"},
        // The search covers the 4096 bytes after the header; a pair may start at 4093 at most.
        {"last position", audio(4093) + configBlock(8), "lossless (high)"},
        {"beyond the search", audio(4094) + configBlock(8), "lossless"},
        // In a short file the bytes after its end count as zeros.
        {"speed byte past the end", audio(10) + test::bytes({char(0x65), 0x02}), "lossless (normal)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(wv.Load(file(blockHeader({}) + c.body)));
        EXPECT_EQ(wv.EncoderText(), QLatin1String(c.mode));
    }
    ASSERT_TRUE(wv.Load(file(blockHeader({.flags = 0x8 | 1 | rateIndex(9)}) + configBlock(8))));
    EXPECT_EQ(wv.EncoderText(), QStringLiteral("hybrid lossy (high)"));
}

TEST_F(WAVPackfileTest, Version4WithoutALengthHasNoDuration)
{
    // An encoder writing to a pipe cannot go back to fill in the count and leaves it at -1.
    ASSERT_TRUE(wv.Load(file(blockHeader({.totalSamples = 0xFFFFFFFF}) + audio(1000))));
    EXPECT_TRUE(wv.IsValid());
    EXPECT_EQ(wv.Samples(), 0);
    EXPECT_EQ(wv.Duration(), 0.0);
    EXPECT_EQ(wv.Bitrate(), 0.0);
}

TEST_F(WAVPackfileTest, ReadsAVersion3StreamInsideRiff)
{
    // The stream's bytes are the file without the APE tag and without the size the header
    // states; 125000 of them over 10 s are 100 kbit/s.
    const QByteArray head = riff(fmtChunk(1, 22050, 44100) + dataChunk(version3Header(0, 0x10 | 0x8000, 220500, 500)));
    const QByteArray ape = test::apeTag({{"Title", "Song"}});
    const QByteArray bytes = head + audio(125000 + 500 - head.size()) + ape;
    ASSERT_TRUE(wv.Load(file(bytes)));

    EXPECT_TRUE(wv.IsValid());
    EXPECT_EQ(wv.Version(), 3u);
    EXPECT_EQ(wv.FormatTag(), 1u);
    EXPECT_EQ(wv.SampleRate(), 22050);
    EXPECT_EQ(wv.BitsPerSample(), 16);
    // The stream header's mono flag, not the format chunk, gives the channels.
    EXPECT_EQ(wv.Channels(), 2);
    EXPECT_EQ(wv.Samples(), 220500);
    EXPECT_DOUBLE_EQ(wv.Duration(), 10.0);
    EXPECT_DOUBLE_EQ(wv.Bitrate(), 100.0);
    EXPECT_EQ(wv.EncoderText(), QStringLiteral("lossless (high mode)"));

    // A sample rate of 0 is taken as 44100.
    ASSERT_TRUE(wv.Load(file(riff(fmtChunk(2, 0) + dataChunk(version3Header(0, 0x11, 441000))))));
    EXPECT_EQ(wv.SampleRate(), 44100);
    EXPECT_EQ(wv.Channels(), 1);
    EXPECT_EQ(wv.ChannelModeText(), QStringLiteral("Mono"));
    EXPECT_DOUBLE_EQ(wv.Duration(), 10.0);
}

TEST_F(WAVPackfileTest, Version3ModeText)
{
    struct Case {
        quint16 lossyBits;
        quint16 flags;
        const char* mode;
    } cases[] = {
        {0, 0x00, "lossless (fast mode)"},
        {0, 0x10, "lossless"},
        {0, 0x10 | 0x8000, "lossless (high mode)"},
        {0, 0x8000, "lossless (fast mode)"},
        {13, 0x02, "16-bit lossy fast"},
        {13, 0x10, "16-bit lossy high"},
        {13, 0x12, "16-bit lossy high"},
        {5, 0x00, "8-bit lossy"},
        {13, 0x400, "hybrid lossy"},
        {13, 0x400 | 0x80, "hybrid lossless"},
        {13, 0x400 | 0x8000 | 0x10, "hybrid lossy (high)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(wv.Load(file(riff(fmtChunk() + dataChunk(version3Header(c.lossyBits, c.flags))))));
        EXPECT_EQ(wv.EncoderText(), QLatin1String(c.mode));
    }
}

TEST_F(WAVPackfileTest, RiffFilesWithoutAStream)
{
    // A "data" chunk that holds plain samples keeps what the format chunk said: 1411.2 kbit/s.
    ASSERT_TRUE(wv.Load(file(riff(fmtChunk() + dataChunk(audio(1000))))));
    EXPECT_TRUE(wv.IsValid());
    EXPECT_DOUBLE_EQ(wv.Bitrate(), 1411.2);
    EXPECT_EQ(wv.Samples(), 0);
    EXPECT_TRUE(wv.EncoderText().isEmpty());

    // No usable format chunk first: not valid.
    const QByteArray stream = dataChunk(version3Header(0, 0x10));
    const std::pair<const char*, QByteArray> cases[] = {
        {"stream before format", riff(stream + fmtChunk())},
        {"other chunk first", riff("LIST" + le32(4) + "INFO" + fmtChunk() + stream)},
        {"short format chunk", riff("fmt " + le32(14) + QByteArray(14, '\1') + stream)},
        {"format chunk cut", riff(fmtChunk().left(20))},
        {"not WAVE", "RIFF" + le32(100) + "AVI " + fmtChunk() + stream},
        {"RIFF only", "RIFF"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(wv.Load(file(bytes)));
        EXPECT_FALSE(wv.IsValid());
    }
}

TEST_F(WAVPackfileTest, RefusesOtherFilesAndForgetsThePreviousOne)
{
    const QString good = file(blockHeader({.flags = 0x4 | 2 | rateIndex(13)}) + configBlock(8) + audio(1000));
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"Ogg", "OggS" + audio(1000)},
        {"header cut", blockHeader({}).left(31)},
        {"magic only", "wvpk"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(wv.Load(good));
        EXPECT_FALSE(wv.Load(file(bytes)));
        EXPECT_FALSE(wv.IsValid());
        EXPECT_EQ(wv.SampleRate(), 0);
        EXPECT_EQ(wv.Channels(), 0);
        EXPECT_EQ(wv.Bitrate(), 0.0);
        EXPECT_TRUE(wv.EncoderText().isEmpty());
    }
    EXPECT_FALSE(wv.Load(scratch.path(QStringLiteral("gone.wv"))));
    EXPECT_EQ(wv.FileSize(), 0);
}

} // namespace
} // namespace kelvaro
