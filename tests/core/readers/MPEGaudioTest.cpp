#include "readers/MPEGaudio.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

// The fields of a 4-byte frame header; the defaults make MPEG 1 Layer III, 128 kbit/s,
// 44100 Hz, joint stereo, without CRC: FF FB 90 40 (a 417-byte frame).
struct Header {
    quint8 version = 3;
    quint8 layer = 1;
    quint8 bitrateIndex = 9;
    quint8 sampleRateIndex = 0;
    bool padding = false;
    quint8 mode = 1;
    bool crc = false;
    bool copyright = false;
    bool original = false;
};

QByteArray headerBytes(const Header& h)
{
    QByteArray b(4, 0);
    b[0] = char(0xFF);
    b[1] = char(0xE0 | h.version << 3 | h.layer << 1 | (h.crc ? 0 : 1));
    b[2] = char(h.bitrateIndex << 4 | h.sampleRateIndex << 2 | (h.padding ? 2 : 0));
    b[3] = char(h.mode << 6 | (h.copyright ? 8 : 0) | (h.original ? 4 : 0));
    return b;
}

// Audio frames of `length` bytes whose body is filled with a byte that never starts a header.
QByteArray frames(const Header& h, int length, int count, char fill = 0x11)
{
    QByteArray one = headerBytes(h) + QByteArray(length - 4, fill);
    return one.repeated(count);
}

QByteArray be32(quint32 v)
{
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// `bytes` written over `data` at `offset`.
QByteArray with(QByteArray data, int offset, const QByteArray& bytes)
{
    data.replace(offset, bytes.size(), bytes);
    return data;
}

// A first frame with empty side information and a Xing header at `offset`.
QByteArray xingFrame(const Header& h, int length, int offset, quint32 frameCount, quint32 byteCount,
                     const QByteArray& vendor = QByteArray(8, 0))
{
    QByteArray xing = "Xing" + be32(0x0F) + be32(frameCount) + be32(byteCount);
    xing += QByteArray(100, 0x10) + QByteArray(3, 0) + char(0x4E) + vendor;
    return with(frames(h, length, 1, 0), offset, xing);
}

QByteArray vbriFrame(const Header& h, int length, int offset, quint32 frameCount, quint32 byteCount)
{
    const QByteArray vbri = "VBRI" + QByteArray("\x00\x01\x04\x60\x00\x4B", 6) + be32(byteCount) + be32(frameCount);
    return with(frames(h, length, 1, 0), offset, vbri);
}

QByteArray id3v1Tag(const QByteArray& title, const QByteArray& comment = {})
{
    QByteArray tag = "TAG" + title.leftJustified(30, 0, true) + QByteArray(30, 0) + QByteArray(30, 0) + "2001";
    tag += comment.leftJustified(28, 0, true) + QByteArray(1, 0) + char(5) + char(17);
    return tag;
}

class MPEGaudioTest : public ::testing::Test {
protected:
    QString file(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("f%1.mp3").arg(++count));
        test::writeFile(path, bytes);
        return path;
    }

    // Loads the bytes, expecting a readable file.
    void load(const QByteArray& bytes) { ASSERT_TRUE(mpeg.Load(file(bytes))); }

    void expectReset()
    {
        EXPECT_FALSE(mpeg.IsValid());
        EXPECT_FALSE(mpeg.FirstFrame().Found);
        EXPECT_FALSE(mpeg.IsVbr());
        EXPECT_EQ(mpeg.FileSize(), 0);
        EXPECT_EQ(mpeg.Bitrate(), 0);
        EXPECT_EQ(mpeg.SampleRate(), 0);
        EXPECT_EQ(mpeg.ChannelModeText(), QStringLiteral("Unknown"));
        EXPECT_EQ(mpeg.Duration(), 0.0);
        EXPECT_EQ(mpeg.AudioStart(), 0);
        EXPECT_EQ(mpeg.AudioEnd(), 0);
        EXPECT_TRUE(mpeg.VendorId().isEmpty());
        EXPECT_TRUE(mpeg.VbrHeader().VendorText.isEmpty());
        EXPECT_EQ(mpeg.EncoderId(), MpegEncoder::Unknown);
        EXPECT_EQ(mpeg.EncoderText(), QStringLiteral("Unknown"));
        EXPECT_FALSE(mpeg.ID3v1().Exists());
        EXPECT_EQ(mpeg.ID3v2().TagSize(), 0);
    }

    QTemporaryDir dir;
    int count = 0;
    TMPEGaudio mpeg;
};

TEST_F(MPEGaudioTest, DecodesEveryVersionLayerAndMode)
{
    struct Case {
        const char* name;
        Header header;
        int frameSize;
        int bitrate;
        int sampleRate;
        const char* mode;
    } cases[] = {
        {"MPEG 1 Layer III", {}, 417, 128, 44100, "Joint Stereo"},
        {"padded", {.padding = true}, 418, 128, 44100, "Joint Stereo"},
        {"stereo 320", {.bitrateIndex = 14, .mode = 0}, 1044, 320, 44100, "Stereo"},
        {"mono 32 kHz", {.bitrateIndex = 5, .sampleRateIndex = 2, .mode = 3}, 288, 64, 32000, "Mono"},
        {"dual channel", {.mode = 2}, 417, 128, 44100, "Dual Channel"},
        {"MPEG 2 Layer III", {.version = 2, .bitrateIndex = 8}, 208, 64, 22050, "Joint Stereo"},
        {"MPEG 2.5 Layer III", {.version = 0, .bitrateIndex = 2, .sampleRateIndex = 2}, 144, 16, 8000, "Joint Stereo"},
        {"MPEG 1 Layer II", {.layer = 2, .bitrateIndex = 10}, 626, 192, 44100, "Joint Stereo"},
        {"MPEG 1 Layer I padded", {.layer = 3, .bitrateIndex = 12, .sampleRateIndex = 1, .padding = true}, 388, 384, 48000, "Joint Stereo"},
        {"MPEG 2 Layer I", {.version = 2, .layer = 3, .bitrateIndex = 14, .sampleRateIndex = 2}, 768, 256, 16000, "Joint Stereo"},
        {"MPEG 2 Layer II", {.version = 2, .layer = 2, .bitrateIndex = 14, .sampleRateIndex = 1}, 960, 160, 24000, "Joint Stereo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int count = 40;
        load(frames(c.header, c.frameSize, count));
        EXPECT_TRUE(mpeg.IsValid());
        EXPECT_EQ(mpeg.FirstFrame().Size, c.frameSize);
        EXPECT_EQ(mpeg.Bitrate(), c.bitrate);
        EXPECT_EQ(mpeg.SampleRate(), c.sampleRate);
        EXPECT_EQ(mpeg.ChannelModeText(), QString::fromLatin1(c.mode));
        EXPECT_FALSE(mpeg.IsVbr());
        EXPECT_EQ(mpeg.FileSize(), count * c.frameSize);
        EXPECT_DOUBLE_EQ(mpeg.Duration(), double(count * c.frameSize) * 8 / (c.bitrate * 1000));
    }
}

TEST_F(MPEGaudioTest, NeedsASecondHeaderRightAfterTheFirstFrame)
{
    const Header h;
    const QByteArray stream = frames(h, 417, 30);

    // A lone header in junk is passed over; the stream behind it is found.
    load(headerBytes(h) + QByteArray(696, 0x55) + stream);
    EXPECT_TRUE(mpeg.IsValid());
    EXPECT_EQ(mpeg.AudioStart(), 700);

    // Nothing but one header and junk: no stream at all.
    load(headerBytes(h) + QByteArray(5000, 0x55));
    expectReset();

    // The second header is cut short at the end of the file: its missing byte does not count.
    load(frames(h, 417, 1) + headerBytes(h).left(3));
    expectReset();
}

TEST_F(MPEGaudioTest, HeadersAreTriedOnlyInTheFirstHalfOfABlock)
{
    // The stream starts at byte 1800 of the first block: it is not tried there, and the first
    // header found is the first one in the next block (1800 + 4 × 417 = 3468 = 3458 + 10).
    load(QByteArray(1800, 0) + frames(Header{}, 417, 30));
    EXPECT_TRUE(mpeg.IsValid());
    EXPECT_EQ(mpeg.AudioStart(), 3468);
    EXPECT_DOUBLE_EQ(mpeg.Duration(), double(26 * 417) * 8 / 128000);

    // A stream far into the file is found by reading block after block: here at byte 100 of
    // the sixth block.
    load(QByteArray(5 * 3458 + 100, 0x55) + frames(Header{}, 417, 30));
    EXPECT_EQ(mpeg.AudioStart(), 5 * 3458 + 100);
}

TEST_F(MPEGaudioTest, RejectsHeadersItCannotMeasure)
{
    struct Case {
        const char* name;
        Header header;
    } cases[] = {
        {"free format", {.bitrateIndex = 0}},
        {"bad bitrate index", {.bitrateIndex = 15}},
        {"reserved sample rate", {.sampleRateIndex = 3}},
        {"reserved version", {.version = 1}},
        {"reserved layer", {.layer = 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(frames(c.header, 400, 40));
        expectReset();
    }
    // Emphasis 2 is reserved.
    QByteArray reservedEmphasis = headerBytes(Header{});
    reservedEmphasis[3] = char(reservedEmphasis[3] | 2);
    load((reservedEmphasis + QByteArray(413, 0x11)).repeated(40));
    expectReset();
}

TEST_F(MPEGaudioTest, TinyAndMissingFiles)
{
    load(QByteArray());
    expectReset();
    load(QByteArray("\xFF\xFB\x90\x40\xFF\xFB\x90\x40", 8));
    expectReset();
    EXPECT_FALSE(mpeg.Load(dir.filePath(QStringLiteral("missing.mp3"))));
    expectReset();
    EXPECT_FALSE(mpeg.Load(dir.path()));
    expectReset();
}

TEST_F(MPEGaudioTest, SkipsALeadingID3v2Tag)
{
    // 2000 bytes of tag: 10 header bytes and a size of 1990 (0x0F 0x46 in 7-bit bytes).
    const QByteArray tag = QByteArray("ID3\x03\x00\x00\x00\x00\x0F\x46", 10) + QByteArray(1990, 0);
    load(tag + frames(Header{}, 417, 30));
    EXPECT_EQ(mpeg.ID3v2().TagSize(), 2000);
    EXPECT_EQ(mpeg.AudioStart(), 2000);
    EXPECT_DOUBLE_EQ(mpeg.Duration(), double(30 * 417) * 8 / 128000);
}

TEST_F(MPEGaudioTest, CbrDurationEndsWhereTheID3v1TagBegins)
{
    const QByteArray stream = frames(Header{}, 417, 30);
    load(stream + id3v1Tag("Title"));
    EXPECT_TRUE(mpeg.ID3v1().Exists());
    EXPECT_EQ(mpeg.FileSize(), stream.size() + 128);
    EXPECT_EQ(mpeg.AudioEnd(), stream.size());
    EXPECT_DOUBLE_EQ(mpeg.Duration(), double(stream.size()) * 8 / 128000);
    EXPECT_EQ(mpeg.ID3v1().TitleText(), QStringLiteral("Title"));
}

TEST_F(MPEGaudioTest, FindsXingHeadersWhereTheSideInformationEnds)
{
    struct Case {
        const char* name;
        Header header;
        int frameSize;
        int offset;
    } cases[] = {
        {"MPEG 1 stereo", {}, 417, 36},
        {"MPEG 1 mono", {.mode = 3}, 417, 21},
        {"MPEG 2 stereo", {.version = 2, .bitrateIndex = 8}, 208, 21},
        {"MPEG 2 mono", {.version = 2, .bitrateIndex = 8, .mode = 3}, 208, 13},
        {"MPEG 2.5 mono", {.version = 0, .bitrateIndex = 2, .sampleRateIndex = 2, .mode = 3}, 144, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray stream = frames(c.header, c.frameSize, 30);
        load(xingFrame(c.header, c.frameSize, c.offset, 500, 500 * c.frameSize, "LAME3.97") + stream);
        EXPECT_TRUE(mpeg.IsVbr());
        EXPECT_EQ(mpeg.VbrHeader().Id, QByteArray("Xing"));
        EXPECT_EQ(mpeg.VbrHeader().Frames, 500);
        EXPECT_EQ(mpeg.VbrHeader().Bytes, 500 * c.frameSize);
        EXPECT_EQ(mpeg.VbrHeader().Scale, 0x4E);
        EXPECT_EQ(mpeg.VbrHeader().VendorText, QByteArray("LAME3.97"));

        // One offset further on it is not there.
        load(xingFrame(c.header, c.frameSize, c.offset + 1, 500, 500 * c.frameSize) + stream);
        EXPECT_FALSE(mpeg.IsVbr());
    }
}

TEST_F(MPEGaudioTest, VbrValuesComeFromTheXingHeader)
{
    // 48 kHz, so that bytes per frame / 3 is the bitrate and halves come out exact.
    const Header h {.sampleRateIndex = 1};
    const QByteArray stream = frames(h, 384, 30);
    load(xingFrame(h, 384, 36, 200, 77100) + stream); // 385.5 bytes a frame: 128.5 kbit/s
    EXPECT_TRUE(mpeg.IsValid());
    EXPECT_EQ(mpeg.Bitrate(), 128);
    EXPECT_DOUBLE_EQ(mpeg.Duration(), 200.0 * 1152 / 48000);
    load(xingFrame(h, 384, 36, 200, 77700) + stream); // 388.5 bytes a frame: 129.5 kbit/s
    EXPECT_EQ(mpeg.Bitrate(), 130);

    // The padding byte of the first frame is not audio.
    const Header padded {.sampleRateIndex = 1, .padding = true};
    load(xingFrame(padded, 385, 36, 200, 77200) + frames(padded, 385, 30));
    EXPECT_EQ(mpeg.Bitrate(), 128); // (386 - 1) / 3 = 128.33

    // Without a frame count the CBR formulas apply, yet the stream counts as VBR.
    load(xingFrame(h, 384, 36, 0, 0) + stream);
    EXPECT_TRUE(mpeg.IsVbr());
    EXPECT_TRUE(mpeg.IsValid());
    EXPECT_EQ(mpeg.Bitrate(), 128);
    EXPECT_DOUBLE_EQ(mpeg.Duration(), double(31 * 384) * 8 / 128000);

    // A long stream: 3 million frames last 72000 s, a product beyond 32 bits.
    load(xingFrame(h, 384, 36, 3000000, 3000000u * 384) + stream);
    EXPECT_TRUE(mpeg.IsValid());
    EXPECT_DOUBLE_EQ(mpeg.Duration(), 72000.0);

    // Absurd byte counts make the file unusable instead of wrapping round to a valid bitrate.
    for (quint32 bytes : {200u * 1500, 200u * 196800, 0x80000000u}) {
        load(xingFrame(h, 384, 36, 200, bytes) + stream);
        EXPECT_TRUE(mpeg.FirstFrame().Found);
        EXPECT_FALSE(mpeg.IsValid()) << bytes;
    }
}

TEST_F(MPEGaudioTest, VbriHeaderIsLookedForAtTheXingOffset)
{
    const QByteArray stream = frames(Header{}, 417, 30);
    load(vbriFrame(Header{}, 417, 36, 300, 300 * 417) + stream);
    ASSERT_TRUE(mpeg.IsVbr());
    EXPECT_EQ(mpeg.VbrHeader().Id, QByteArray("VBRI"));
    EXPECT_EQ(mpeg.VbrHeader().Frames, 300);
    EXPECT_EQ(mpeg.VbrHeader().Bytes, 300 * 417);
    EXPECT_EQ(mpeg.VbrHeader().Scale, 0x4B);
    EXPECT_TRUE(mpeg.VbrHeader().VendorText.isEmpty());
    EXPECT_EQ(mpeg.Bitrate(), 128);
    EXPECT_DOUBLE_EQ(mpeg.Duration(), 300.0 * 1152 / 44100);
    EXPECT_EQ(mpeg.EncoderText(), QStringLiteral("FhG"));

    // Fraunhofer writes VBRI 36 bytes in also in mono, where it is looked for at 21.
    const Header mono {.mode = 3};
    load(vbriFrame(mono, 417, 36, 300, 300 * 417) + frames(mono, 417, 30));
    EXPECT_FALSE(mpeg.IsVbr());
    EXPECT_TRUE(mpeg.IsValid());

    // LAME's "Info" header of CBR streams is not a VBR header.
    load(with(frames(Header{}, 417, 1, 0), 36, "Info" + be32(0x0F) + be32(300)) + stream);
    EXPECT_FALSE(mpeg.IsVbr());
}

TEST_F(MPEGaudioTest, GuessesTheEncoderOfVbrStreams)
{
    const Header h;
    const QByteArray stream = frames(h, 417, 30);
    struct Case {
        QByteArray vendorText;
        QByteArray inStream; // written into the stream's first frames
        const char* text;
    } cases[] = {
        {"LAME3.90", {}, "LAME 3.90"},
        {"LAME3.9x", {}, "LAME"},
        {"GOGO3.10", {}, "GoGo"},
        {"MPGE1.00", {}, "GoGo"},
        {QByteArray(8, 0), {}, "Xing"},
        {"Lavf lam", {}, "Xing"},
        // A LAME signature in the frames wins, and its version is the one shown.
        {"Lavf lam", "LAME3.99r", "LAME 3.99"},
        {"GOGO3.10", "LAME3.99r", "LAME 3.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Signatures in the frames are found within five frames of the first block's end.
        const QByteArray body = c.inStream.isEmpty() ? stream : with(stream, 2520, c.inStream);
        load(xingFrame(h, 417, 36, 100, 100 * 417, c.vendorText) + body);
        EXPECT_EQ(mpeg.EncoderText(), QString::fromLatin1(c.text));
    }
}

TEST_F(MPEGaudioTest, GuessesTheEncoderOfCbrStreamsFromTheHeaderFlags)
{
    struct Case {
        const char* name;
        Header header;
        int frameSize;
        char fill;
        MpegEncoder id;
    } cases[] = {
        {"plain", {}, 417, 0x11, MpegEncoder::FhG},
        {"original with CRC", {.crc = true, .original = true}, 417, 0x11, MpegEncoder::Lame},
        {"stereo at 128", {.mode = 0}, 417, 0x11, MpegEncoder::Blade},
        {"stereo at 192", {.bitrateIndex = 11, .mode = 0}, 626, 0x11, MpegEncoder::FhG},
        {"copyright original", {.copyright = true, .original = true}, 417, 0x11, MpegEncoder::Xing},
        {"empty side info original", {.original = true}, 417, 0, MpegEncoder::Xing},
        {"empty side info", {}, 417, 0, MpegEncoder::FhG},
        {"Layer II", {.layer = 2, .bitrateIndex = 10}, 626, 0x11, MpegEncoder::QDesign},
        {"dual channel with CRC", {.mode = 2, .crc = true}, 417, 0x11, MpegEncoder::Shine},
        {"dual channel", {.mode = 2}, 417, 0x11, MpegEncoder::FhG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(frames(c.header, c.frameSize, 30, c.fill));
        EXPECT_EQ(mpeg.EncoderId(), c.id);
    }
}

TEST_F(MPEGaudioTest, VendorSignatureOfCbrStreams)
{
    const Header h {.mode = 0}; // a Blade guess until a signature says otherwise
    const QByteArray stream = frames(h, 417, 40);

    // In the first block, within five frames of its end.
    load(with(stream, 2000, "GOGO"));
    EXPECT_EQ(mpeg.EncoderId(), MpegEncoder::GoGo);
    EXPECT_EQ(mpeg.VendorId(), QByteArray("GOGO"));
    // Too near the block's start for the first frame's length.
    load(with(stream, 1000, "GOGO"));
    EXPECT_EQ(mpeg.EncoderId(), MpegEncoder::Blade);

    // In the last frames, before the ID3v1 tag; a signature inside the tag does not count.
    load(with(stream, stream.size() - 600, "LAME3.97") + id3v1Tag("Title"));
    EXPECT_EQ(mpeg.EncoderText(), QStringLiteral("LAME 3.97"));
    load(stream + id3v1Tag("Title", "LAME3.97"));
    EXPECT_EQ(mpeg.EncoderText(), QStringLiteral("Blade"));

    // A file shorter than a block: the end search looks at the last 3458 bytes as far as they
    // exist, and within five frames of their end. MPEG 2.5 at 16 kbit/s and 8 kHz: 144-byte frames.
    const Header small {.version = 0, .bitrateIndex = 2, .sampleRateIndex = 2, .mode = 0};
    const QByteArray shortStream = frames(small, 144, 10);
    load(with(shortStream, 1020, "LAME3.98"));
    EXPECT_TRUE(mpeg.IsValid());
    EXPECT_EQ(mpeg.EncoderText(), QStringLiteral("LAME 3.98"));
    load(with(shortStream, 500, "LAME3.98"));
    EXPECT_EQ(mpeg.EncoderText(), QStringLiteral("Blade"));
}

TEST_F(MPEGaudioTest, IsValidNeedsAUsableBitrateAndDuration)
{
    // 3 frames of 417 bytes: 0.078 s.
    load(frames(Header{}, 417, 3));
    EXPECT_TRUE(mpeg.FirstFrame().Found);
    EXPECT_FALSE(mpeg.IsValid());
    // 5 frames: 0.13 s.
    load(frames(Header{}, 417, 5));
    EXPECT_TRUE(mpeg.IsValid());
}

TEST_F(MPEGaudioTest, ALoadLeavesNoTraceOfTheFileBefore)
{
    const QByteArray vbr = xingFrame(Header{}, 417, 36, 100, 100 * 417, "LAME3.97") + frames(Header{}, 417, 30)
        + id3v1Tag("Title");
    load(vbr);
    ASSERT_TRUE(mpeg.IsValid());
    ASSERT_TRUE(mpeg.ID3v1().Exists());

    load(QByteArray(5000, 'x'));
    expectReset();

    load(vbr);
    ASSERT_TRUE(mpeg.IsValid());
    EXPECT_FALSE(mpeg.Load(dir.filePath(QStringLiteral("gone.mp3"))));
    expectReset();

    // A tag but no stream: the tag readers' results go too.
    load(QByteArray(5000, 'x') + id3v1Tag("Title"));
    expectReset();
}

} // namespace
} // namespace kelvaro
