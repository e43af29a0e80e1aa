#include "readers/Monkey.h"

#include "AudioHeaderFixtures.h"
#include "TagFixtures.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::NewHeader;
using test::OldHeader;
using test::le32;
using test::newHeader;
using test::oldHeader;

// Stands for the compressed frames: bytes that are nothing in particular.
QByteArray frames(int size)
{
    return QByteArray(size, '\x33');
}

class MonkeyTest : public ::testing::Test {
protected:
    QString file(const QByteArray& bytes) { return scratch.file(bytes, QStringLiteral("f%1.ape").arg(++count)); }

    test::Scratch scratch;
    int count = 0;
    TMonkey monkey;
};

TEST_F(MonkeyTest, ReadsTheOldLayoutBetweenTags)
{
    // Tags at both ends are not audio: 100 bytes of ID3v2 in front, an APE tag and an ID3v1
    // tag behind. What is left, 80000 bytes over 10 s, is 64 kbit/s.
    const QByteArray id3v2 = test::id3v2Tag(3, test::id3v2Frame(3, "TIT2", test::latin1Text("x")), 0, 78);
    ASSERT_EQ(id3v2.size(), 100);
    const QByteArray apeTag = test::apeTag({{"Title", "Song"}, {"Artist", "Band"}});
    const QByteArray stream = oldHeader({}) + frames(80000 - 36);
    ASSERT_TRUE(monkey.Load(file(id3v2 + stream + apeTag + test::id3v1Tag("Song"))));

    EXPECT_TRUE(monkey.IsValid());
    EXPECT_EQ(monkey.Version(), 3970);
    EXPECT_EQ(monkey.VersionText(), QStringLiteral("3.97"));
    EXPECT_EQ(monkey.CompressionLevel(), 2000);
    EXPECT_EQ(monkey.CompressionText(), QStringLiteral("Normal"));
    EXPECT_EQ(monkey.Channels(), 2);
    EXPECT_EQ(monkey.SampleRate(), 44100);
    EXPECT_EQ(monkey.BitsPerSample(), 16);
    EXPECT_EQ(monkey.Samples(), 441000);
    EXPECT_DOUBLE_EQ(monkey.Duration(), 10.0);
    EXPECT_EQ(monkey.FileSize(), 100 + 80000 + apeTag.size() + 128);
    EXPECT_DOUBLE_EQ(monkey.Bitrate(), 64000000.0);
    EXPECT_EQ(monkey.APETag().GetValue(QStringLiteral("artist")), "Band");
    EXPECT_TRUE(monkey.ID3v1().Exists());
}

TEST_F(MonkeyTest, OldLayoutFrameSizeFollowsVersionAndLevel)
{
    // The old header does not store the blocks per frame; they grew with the encoder versions.
    struct Case {
        quint16 version;
        quint16 level;
        qint64 blocksPerFrame;
    } cases[] = {
        {3970, 1000, 294912}, {3950, 2000, 294912}, {3940, 2000, 73728}, {3900, 1000, 73728},
        {3800, 4000, 73728},  {3800, 3000, 9216},   {3890, 5000, 9216},  {3790, 4000, 9216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(monkey.Load(file(oldHeader({.version = c.version, .level = c.level, .totalFrames = 10, .finalFrameBlocks = 1000}))));
        EXPECT_EQ(monkey.Samples(), 9 * c.blocksPerFrame + 1000);
    }
}

TEST_F(MonkeyTest, OldLayoutFlagsGiveBitsAndPeakLevel)
{
    struct Case {
        quint16 flags;
        int bits;
        double peakRatio;
    } cases[] = {
        {0x00, 16, 0},
        {0x01, 8, 0},
        {0x08, 24, 0},
        {0x09, 24, 0}, // 24 bits win over 8
        {0x20, 16, 12.5}, // 16384 of 65536, halved
        {0x21, 8, 3200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        ASSERT_TRUE(monkey.Load(file(oldHeader({.flags = c.flags, .peakLevel = 16384}))));
        EXPECT_EQ(monkey.BitsPerSample(), c.bits);
        EXPECT_EQ(monkey.PeakLevel(), (c.flags & 0x20) ? 16384u : 0u);
        EXPECT_DOUBLE_EQ(monkey.PeakLevelRatio(), c.peakRatio);
    }
}

TEST_F(MonkeyTest, ReadsTheNewLayout)
{
    ASSERT_TRUE(monkey.Load(file(newHeader({}) + frames(1000))));
    EXPECT_TRUE(monkey.IsValid());
    EXPECT_EQ(monkey.VersionText(), QStringLiteral("3.99"));
    EXPECT_EQ(monkey.CompressionText(), QStringLiteral("Extra High"));
    EXPECT_EQ(monkey.BitsPerSample(), 24);
    EXPECT_EQ(monkey.Channels(), 1);
    EXPECT_EQ(monkey.SampleRate(), 96000);
    EXPECT_EQ(monkey.Samples(), 2 * 73728 + 1000);
    EXPECT_DOUBLE_EQ(monkey.Duration(), (2 * 73728 + 1000) / 96000.0);

    // A longer descriptor is skipped whole; a longer header is read only as far as it is known.
    ASSERT_TRUE(monkey.Load(file(newHeader({.descriptorBytes = 60, .headerBytes = 32, .sampleRate = 48000}) + frames(1000))));
    EXPECT_EQ(monkey.SampleRate(), 48000);
    EXPECT_EQ(monkey.BitsPerSample(), 24);

    // A header that says it is shorter leaves the fields it lacks at 0: no sample rate here.
    EXPECT_FALSE(monkey.Load(file(newHeader({.headerBytes = 20}) + frames(1000))));
    EXPECT_EQ(monkey.SampleRate(), 0);
    EXPECT_EQ(monkey.Channels(), 1);
}

TEST_F(MonkeyTest, NamesTheCompressionLevel)
{
    const std::pair<quint16, const char*> cases[] = {
        {0, "Unknown"},  {1000, "Fast"},    {2000, "Normal"},     {3000, "High"},
        {4000, "Extra High"}, {5000, "Insane"}, {6000, "BrainDead"}, {4500, "4500"},
        {7000, "7000"},  {150, "150"},
    };
    for (const auto& [level, text] : cases) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(monkey.Load(file(newHeader({.level = level}))));
        EXPECT_EQ(monkey.CompressionLevel(), level);
        EXPECT_EQ(monkey.CompressionText(), QLatin1String(text));
    }
}

TEST_F(MonkeyTest, RefusesWhatIsNotAUsableStream)
{
    // Each load follows a good one, so nothing of that file may show through.
    const QString good = file(oldHeader({.level = 5000, .sampleRate = 32000}) + frames(100));
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"no marker", QByteArray("FLAC") + newHeader({}).mid(4)},
        {"marker only", "MAC \xA6\x0F"},
        {"old header cut", oldHeader({}).left(35)},
        {"descriptor cut", newHeader({}).left(51)},
        {"header cut", newHeader({}).left(52 + 23)},
        {"header beyond the file", newHeader({}).replace(8, 4, le32(0x7FFFFFF0))},
        {"no channels", oldHeader({.channels = 0})},
        {"no frames", oldHeader({.totalFrames = 0})},
        {"no sample rate", newHeader({.sampleRate = 0})},
        {"sample rate out of range", newHeader({.sampleRate = 0x80000000})},
        {"no bits", newHeader({.bits = 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(monkey.Load(good));
        EXPECT_FALSE(monkey.Load(file(c.bytes)));
        EXPECT_FALSE(monkey.IsValid());
        EXPECT_NE(monkey.SampleRate(), 32000);
        EXPECT_NE(monkey.CompressionText(), QStringLiteral("Insane"));
    }
    EXPECT_FALSE(monkey.Load(scratch.path(QStringLiteral("gone.ape"))));
    EXPECT_EQ(monkey.FileSize(), 0);
}

TEST_F(MonkeyTest, DamagedTagSizesGiveNoNegativeBitrate)
{
    // An APE footer claiming more bytes than the file has.
    const QByteArray stream = newHeader({}) + frames(100);
    ASSERT_TRUE(monkey.Load(file(stream + test::apeTag({{"Title", "x"}}, -1, 0x7FFFFFFF))));
    EXPECT_TRUE(monkey.IsValid());
    EXPECT_EQ(monkey.Bitrate(), 0.0);
}

} // namespace
} // namespace kelvaro
