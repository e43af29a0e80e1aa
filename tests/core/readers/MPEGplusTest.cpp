#include "readers/MPEGplus.h"

#include "AudioHeaderFixtures.h"
#include "TagFixtures.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::Sv7Header;
using test::le32;
using test::sv7Header;

// Versions 4 to 6 have no marker: the version sits in bits 9 to 12 of the first word (3, 7
// or 11), the stated bitrate in its top 9 bits and the mid/side bands in bits 16 to 22.
QByteArray oldHeader(quint32 versionCode, quint32 bitrate, quint32 secondWord, bool midSide)
{
    const quint32 w0 = bitrate << 23 | (midSide ? 1u << 16 : 0) | versionCode << 9;
    return le32(w0) + le32(secondWord) + QByteArray(24, '\0');
}

// Version 8 sizes and counts: 7 bits a byte, big-endian, the top bit on all bytes but the last.
QByteArray number(quint64 v)
{
    QByteArray out(1, char(v & 0x7F));
    for (v >>= 7; v != 0; v >>= 7)
        out.prepend(char(0x80 | (v & 0x7F)));
    return out;
}

// A packet whose size field counts the key, itself and the payload.
QByteArray packet(const QByteArray& key, const QByteArray& payload)
{
    qint64 size = 3 + payload.size();
    while (2 + number(size).size() + payload.size() != size)
        size = 2 + number(size).size() + payload.size();
    return key + number(size) + payload;
}

// A packet of `total` bytes in all.
QByteArray packetOfSize(const QByteArray& key, qint64 total)
{
    qint64 payload = total - 3;
    while (2 + number(total).size() + payload != total)
        --payload;
    return packet(key, QByteArray(payload, '\x5A'));
}

// The defaults: 441000 samples at 44100 Hz (10 s), stereo with mid/side, encoder 1.30.1.
struct Sv8Stream {
    quint8 version = 8;
    quint64 samples = 441000;
    quint64 silence = 0;
    quint8 rateIndex = 0;
    int channels = 2;
    bool midSide = true;
    QByteArray encoder = test::bytes({char(0xA0), 1, 30, 1});
    qint64 size = 160000; // the whole stream; 128 kbit/s over 10 s
};

QByteArray sv8Stream(const Sv8Stream& s)
{
    const QByteArray streamHeader = le32(0x12345678) + char(s.version) + number(s.samples) + number(s.silence)
        + char(s.rateIndex << 5 | 26) + char((s.channels - 1) << 4 | (s.midSide ? 8 : 0) | 3);
    QByteArray head = "MPCK" + packet("SH", streamHeader) + packet("RG", QByteArray(9, '\0'));
    if (!s.encoder.isEmpty())
        head += packet("EI", s.encoder);
    head += packet("SO", number(0));
    const QByteArray end = packet("SE", {});
    return head + packetOfSize("AP", s.size - head.size() - end.size()) + end;
}

class MPEGplusTest : public ::testing::Test {
protected:
    QString file(const QByteArray& bytes) { return scratch.file(bytes, QStringLiteral("f%1.mpc").arg(++count)); }

    test::Scratch scratch;
    int count = 0;
    TMPEGplus mpc;
};

TEST_F(MPEGplusTest, Version7BitrateComesFromTheAudioBytesBetweenTheTags)
{
    // 1440 bytes of audio per kbit/s over 441 frames; the tags on both sides do not count.
    const QByteArray id3v2 = test::id3v2Tag(3, test::id3v2Frame(3, "TIT2", test::latin1Text("Song")), 0, 100);
    const QByteArray ape = test::apeTag({{"Title", "Song"}});
    const QByteArray bytes = id3v2 + sv7Header({}) + QByteArray(192 * 1440 - 32, '\x33') + ape + test::id3v1Tag("Song");
    ASSERT_TRUE(mpc.Load(file(bytes)));

    EXPECT_TRUE(mpc.IsValid());
    EXPECT_FALSE(mpc.IsCorrupted());
    EXPECT_EQ(mpc.StreamVersion(), 7);
    EXPECT_EQ(mpc.FrameCount(), 441u);
    EXPECT_EQ(mpc.SampleRate(), 44100);
    EXPECT_DOUBLE_EQ(mpc.Duration(), 11.52);
    EXPECT_EQ(mpc.HeaderBitrate(), 0);
    EXPECT_EQ(mpc.Bitrate(), 192);
    // Reading the bitrate leaves the file size as it is.
    EXPECT_EQ(mpc.Bitrate(), 192);
    EXPECT_EQ(mpc.FileSize(), bytes.size());
    EXPECT_EQ(mpc.ChannelModeText(), QStringLiteral("Joint Stereo"));
    EXPECT_EQ(mpc.ProfileText(), QStringLiteral("Standard"));
    EXPECT_EQ(mpc.EncoderText(), QStringLiteral("1.15 --Alpha--"));
    EXPECT_EQ(mpc.ID3v2().Title(), "Song");
    EXPECT_EQ(mpc.APETag().GetValue(QStringLiteral("Title")), "Song");
    EXPECT_TRUE(mpc.ID3v1().Exists());
}

TEST_F(MPEGplusTest, BitrateOutsideThePlausibleRangeMeansCorrupted)
{
    const std::pair<int, bool> cases[] = {{2, true}, {3, false}, {480, false}, {481, true}, {500, true}};
    for (const auto& [kbps, corrupted] : cases) {
        SCOPED_TRACE(kbps);
        ASSERT_TRUE(mpc.Load(file(sv7Header({}) + QByteArray(kbps * 1440 - 32, '\x33'))));
        EXPECT_TRUE(mpc.IsValid());
        EXPECT_EQ(mpc.Bitrate(), kbps);
        EXPECT_EQ(mpc.IsCorrupted(), corrupted);
    }
    // No frames: no bitrate to compute.
    ASSERT_TRUE(mpc.Load(file(sv7Header({.frames = 0}) + QByteArray(1000, '\x33'))));
    EXPECT_EQ(mpc.Bitrate(), 0);
    EXPECT_EQ(mpc.Duration(), 0.0);
    EXPECT_TRUE(mpc.IsCorrupted());
}

TEST_F(MPEGplusTest, ComputedBitrateRoundsHalvesToEven)
{
    // 480 frames at 48000 Hz are 11.52 s again, and every figure is exact: 1440 bytes a kbit/s.
    const std::pair<int, int> cases[] = {{231120, 160}, {232560, 162}, {231121, 161}};
    for (const auto& [bytes, kbps] : cases) {
        SCOPED_TRACE(bytes);
        ASSERT_TRUE(mpc.Load(file(sv7Header({.frames = 480, .byte10 = 0xA1}) + QByteArray(bytes - 32, '\x33'))));
        EXPECT_EQ(mpc.Bitrate(), kbps);
    }
}

TEST_F(MPEGplusTest, Version7EncoderByteGivesTheEncoderText)
{
    const std::pair<quint8, const char*> cases[] = {
        {0, ""},
        {110, "1.1 Release"},
        {100, "1.0 Release"},
        {115, "1.15 --Alpha--"},
        {116, "1.16 Beta"},
        {105, "1.05 --Alpha--"},
        {254, "2.54 Beta"},
    };
    for (const auto& [encoder, text] : cases) {
        SCOPED_TRACE(encoder);
        ASSERT_TRUE(mpc.Load(file(sv7Header({.encoder = encoder}) + QByteArray(160 * 1440, '\x33'))));
        EXPECT_EQ(mpc.EncoderText(), QLatin1String(text));
    }
}

TEST_F(MPEGplusTest, Version7HeaderByteTenGivesSampleRateAndProfile)
{
    struct Case {
        quint8 byte10;
        int sampleRate;
        const char* profile;
    } cases[] = {
        {0x00, 44100, "Unknown"},       {0x11, 48000, "Experimental"}, {0x52, 37800, "--quality 0"},
        {0x63, 32000, "--quality 1"},   {0x70, 44100, "Telephone"},    {0x80, 44100, "Thumb"},
        {0x90, 44100, "Radio"},         {0xB0, 44100, "Xtreme"},       {0xC0, 44100, "Insane"},
        {0xD0, 44100, "BrainDead"},     {0xE0, 44100, "--quality 9"},  {0xF0, 44100, "--quality 10"},
        {0x20, 44100, "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte10);
        ASSERT_TRUE(mpc.Load(file(sv7Header({.versionByte = 0x17, .byte10 = c.byte10, .midSide = false}))));
        EXPECT_EQ(mpc.StreamVersion(), 71);
        EXPECT_EQ(mpc.SampleRate(), c.sampleRate);
        EXPECT_EQ(mpc.ProfileText(), QLatin1String(c.profile));
        EXPECT_EQ(mpc.ChannelModeText(), QStringLiteral("Stereo"));
    }
}

TEST_F(MPEGplusTest, ReadsTheOlderStreamVersions)
{
    struct Case {
        const char* name;
        QByteArray header;
        int version;
        quint32 frames;
        int headerBitrate;
        const char* mode;
    } cases[] = {
        // Version 4 keeps the frame count in the upper half of the second word.
        {"SV4", oldHeader(3, 192, 441u << 16 | 0x1234, true), 4, 441, 192, "Joint Stereo"},
        {"SV5", oldHeader(7, 160, 441, false), 5, 441, 160, "Stereo"},
        {"SV6", oldHeader(11, 500, 441, true), 6, 441, 0, "Joint Stereo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Byte 10 is part of other fields here; read as a version 7 rate index, 3 would be 32000 Hz.
        QByteArray header = c.header;
        header[10] = 3;
        ASSERT_TRUE(mpc.Load(file(header + QByteArray(128 * 1440, '\x33'))));
        EXPECT_TRUE(mpc.IsValid());
        EXPECT_EQ(mpc.StreamVersion(), c.version);
        EXPECT_EQ(mpc.SampleRate(), 44100);
        EXPECT_DOUBLE_EQ(mpc.Duration(), 441 * 1152 / 44100.0);
        EXPECT_EQ(mpc.FrameCount(), c.frames);
        EXPECT_EQ(mpc.HeaderBitrate(), c.headerBitrate);
        EXPECT_EQ(mpc.ChannelModeText(), QLatin1String(c.mode));
        // The stated bitrate wins; version 6 states none and is computed.
        EXPECT_EQ(mpc.Bitrate(), c.headerBitrate ? c.headerBitrate : 128);
        // Only version 7 headers carry profile and encoder.
        EXPECT_EQ(mpc.ProfileId(), 0);
        EXPECT_TRUE(mpc.EncoderText().isEmpty());
    }
}

TEST_F(MPEGplusTest, ReadsVersion8Packets)
{
    ASSERT_TRUE(mpc.Load(file(sv8Stream({}))));
    EXPECT_TRUE(mpc.IsValid());
    EXPECT_FALSE(mpc.IsCorrupted());
    EXPECT_EQ(mpc.StreamVersion(), 8);
    EXPECT_EQ(mpc.SampleRate(), 44100);
    EXPECT_EQ(mpc.Samples(), 441000);
    EXPECT_DOUBLE_EQ(mpc.Duration(), 10.0);
    EXPECT_EQ(mpc.Bitrate(), 128);
    EXPECT_EQ(mpc.ChannelModeText(), QStringLiteral("Joint Stereo"));
    EXPECT_EQ(mpc.EncoderText(), QStringLiteral("1.30.1 Release"));

    struct Case {
        const char* name;
        Sv8Stream stream;
        int sampleRate;
        double duration;
        const char* mode;
        const char* encoder;
    } cases[] = {
        {"leading silence", {.samples = 441000 + 1152, .silence = 1152}, 44100, 10.0, "Joint Stereo", "1.30.1 Release"},
        {"48 kHz", {.samples = 480000, .rateIndex = 1}, 48000, 10.0, "Joint Stereo", "1.30.1 Release"},
        {"32 kHz", {.samples = 32000, .rateIndex = 3}, 32000, 1.0, "Joint Stereo", "1.30.1 Release"},
        {"plain stereo", {.midSide = false}, 44100, 10.0, "Stereo", "1.30.1 Release"},
        // Encoders set the mid/side flag on mono streams too.
        {"mono", {.channels = 1}, 44100, 10.0, "Mono", "1.30.1 Release"},
        {"six channels", {.channels = 6}, 44100, 10.0, "Unknown", "1.30.1 Release"},
        {"development encoder", {.encoder = test::bytes({char(0xA0), 1, 31, 7})}, 44100, 10.0, "Joint Stereo", "1.31.7 Beta"},
        {"no encoder packet", {.encoder = {}}, 44100, 10.0, "Joint Stereo", ""},
        // A huge sample count takes several bytes of its number.
        {"long stream", {.samples = 44100ull * 100000, .size = 1600000}, 44100, 100000.0, "Joint Stereo", "1.30.1 Release"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(mpc.Load(file(sv8Stream(c.stream))));
        EXPECT_TRUE(mpc.IsValid());
        EXPECT_EQ(mpc.SampleRate(), c.sampleRate);
        EXPECT_DOUBLE_EQ(mpc.Duration(), c.duration);
        EXPECT_EQ(mpc.ChannelModeText(), QLatin1String(c.mode));
        EXPECT_EQ(mpc.EncoderText(), QLatin1String(c.encoder));
    }
}

TEST_F(MPEGplusTest, WhatIsNotMusepackLoadsButIsNotValid)
{
    const QByteArray good = sv7Header({}) + QByteArray(192 * 1440 - 32, '\x33') + test::id3v1Tag("Song");
    const QByteArray sv8 = sv8Stream({});
    // Where the stream header of a version 8 file sits: after "MPCK", key and one size byte.
    const qsizetype shPayload = 4 + 3;
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"MP3 frames", test::mpegFrames(10)},
        {"zeros", QByteArray(1000, '\0')},
        {"SV8 without a stream header", "MPCK" + packet("EI", test::bytes({0, 1, 30, 1})) + packet("AP", QByteArray(1000, 'x'))},
        {"SV8 stream header of another version", sv8Stream({.version = 9})},
        {"SV8 unused sample-rate index", sv8Stream({.rateIndex = 5})},
        {"SV8 packet larger than the file", "MPCK" + QByteArray("SH\xFF\xFF\x7F", 5) + sv8.mid(shPayload)},
        {"SV8 key that is no key", "MPCK" + QByteArray("sh") + sv8.mid(6)},
        {"SV8 size number that never ends", "MPCK" + QByteArray("SH") + QByteArray(40, char(0x81))},
        {"SV8 stream header cut", "MPCK" + packet("SH", sv8.mid(shPayload, 6)) + QByteArray(100, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(mpc.Load(file(good)));
        ASSERT_TRUE(mpc.IsValid());
        // Readable, so Load succeeds; nothing of the previous file is left.
        ASSERT_TRUE(mpc.Load(file(c.bytes)));
        EXPECT_FALSE(mpc.IsValid());
        EXPECT_FALSE(mpc.IsCorrupted());
        EXPECT_EQ(mpc.StreamVersion(), 0);
        EXPECT_EQ(mpc.SampleRate(), 0);
        EXPECT_EQ(mpc.Duration(), 0.0);
        EXPECT_EQ(mpc.Bitrate(), 0);
        EXPECT_EQ(mpc.ChannelModeText(), QStringLiteral("Unknown"));
        EXPECT_TRUE(mpc.EncoderText().isEmpty());
        EXPECT_FALSE(mpc.ID3v1().Exists());
    }

    // Fewer than 32 bytes after the ID3v2 tag, or no file at all: the load fails.
    EXPECT_FALSE(mpc.Load(file(good.left(31))));
    EXPECT_FALSE(mpc.Load(file({})));
    EXPECT_FALSE(mpc.Load(scratch.path(QStringLiteral("gone.mpc"))));
    EXPECT_FALSE(mpc.IsValid());
}

} // namespace
} // namespace kelvaro
