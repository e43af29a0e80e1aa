#include "readers/MPEGaudio.h"

#include "io/FileReader.h"
#include "readers/CutShort.h"

#include <QByteArrayView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvaro {

namespace {

// The file is searched in blocks of 3458 bytes, twice the longest frame of the MPEG 1 and 2
// tables (1729 bytes: Layer II, 384 kbit/s, 32 kHz, padded). A header is tried only at the
// first 1730 positions of a block, so that its whole frame and the header of the next frame
// can lie in the same block; a stream always has a header among those positions of any block
// that lies wholly inside it.
constexpr int BlockSize = 3458;
constexpr int LastTriedPosition = 1729;
// The vendor search looks at 4 bytes and keeps 4 more, so it starts 8 bytes before the end.
constexpr int LastVendorPosition = BlockSize - 8;
// Xing flags (the low byte of a 32-bit field): the stream length in bytes is present.
constexpr quint8 XingBytesFlag = 0x02;

// kbit/s by layer (Layer III, II, I, as LayerId 1 to 3 count them) and bitrate index; index 0
// (free format) and 15 (forbidden) give 0. MPEG 2 and 2.5 share the lower-sampling-frequency
// table, in which Layers II and III are the same.
constexpr quint16 Mpeg1Bitrates[3][16] = {
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
    {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
};
constexpr quint16 Mpeg2Bitrates[3][16] = {
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
    {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
};

// Hz by version (MPEG 2.5, reserved, MPEG 2, MPEG 1) and sample-rate index; index 3 is reserved.
constexpr quint16 SampleRates[4][4] = {
    {11025, 12000, 8000, 0},
    {0, 0, 0, 0},
    {22050, 24000, 16000, 0},
    {44100, 48000, 32000, 0},
};

constexpr quint8 Mpeg1 = 3;
constexpr quint8 Mpeg2 = 2;
constexpr quint8 ReservedVersion = 1;
constexpr quint8 LayerIII = 1;
constexpr quint8 LayerII = 2;
constexpr quint8 LayerI = 3;
constexpr quint8 Stereo = 0;
constexpr quint8 DualChannel = 2;
constexpr quint8 Mono = 3;

int tableBitrate(const MpegFrameHeader& f)
{
    if (f.VersionId == ReservedVersion || f.LayerId == 0)
        return 0;
    const auto& table = f.VersionId == Mpeg1 ? Mpeg1Bitrates : Mpeg2Bitrates;
    return table[f.LayerId - 1][f.BitrateIndex & 15];
}

int sampleRate(const MpegFrameHeader& f)
{
    return SampleRates[f.VersionId & 3][f.SampleRateIndex & 3];
}

// A frame holds coefficient × 8 samples and coefficient × bit/s / sample rate bytes.
int coefficient(const MpegFrameHeader& f)
{
    switch (f.LayerId) {
    case LayerI:
        return 48;
    case LayerII:
        return 144;
    case LayerIII:
        return f.VersionId == Mpeg1 ? 144 : 72;
    default:
        return 0;
    }
}

int paddingSize(const MpegFrameHeader& f)
{
    if (!f.Padding)
        return 0;
    return f.LayerId == LayerI ? 4 : 1;
}

MpegFrameHeader decodeHeader(QByteArrayView block, qsizetype pos)
{
    MpegFrameHeader f;
    for (int i = 0; i < 4; ++i)
        f.HeaderBytes[i] = quint8(block[pos + i]);
    const quint8 b1 = f.HeaderBytes[1];
    const quint8 b2 = f.HeaderBytes[2];
    const quint8 b3 = f.HeaderBytes[3];
    f.VersionId = (b1 >> 3) & 3;
    f.LayerId = (b1 >> 1) & 3;
    f.Protected = (b1 & 1) == 0;
    f.BitrateIndex = b2 >> 4;
    f.SampleRateIndex = (b2 >> 2) & 3;
    f.Padding = (b2 >> 1) & 1;
    f.Private = b2 & 1;
    f.ModeId = b3 >> 6;
    f.ModeExtension = (b3 >> 4) & 3;
    f.Copyright = (b3 >> 3) & 1;
    f.Original = (b3 >> 2) & 1;
    f.EmphasisId = b3 & 3;
    return f;
}

// Bytes past the end of what was read never form a header. Free-format streams (bitrate
// index 0) are not recognised: their frame length cannot be computed from the header.
bool isValidHeader(QByteArrayView block, qsizetype pos)
{
    if (pos < 0 || pos + 4 > block.size() || quint8(block[pos]) != 0xFF || (quint8(block[pos + 1]) & 0xE0) != 0xE0)
        return false;
    const MpegFrameHeader f = decodeHeader(block, pos);
    return f.VersionId != ReservedVersion && f.LayerId != 0 && f.BitrateIndex != 0 && f.BitrateIndex != 15
        && f.SampleRateIndex != 3 && f.EmphasisId != 2;
}

// Only called for valid headers, whose sample rate is never 0.
int frameLength(const MpegFrameHeader& f)
{
    return coefficient(f) * tableBitrate(f) * 1000 / sampleRate(f) + paddingSize(f);
}

bool bytesAre(QByteArrayView block, qsizetype pos, const char (&text)[5])
{
    return pos >= 0 && pos + 4 <= block.size() && block.sliced(pos, 4) == QByteArrayView(text, 4);
}

// Fields of a VBR header that lie past the bytes read stay 0.
qint32 be32(QByteArrayView block, qsizetype pos)
{
    return qint32(FileReader::u32be(block, pos).value_or(0));
}

// The Xing header sits where the side information of the frame ends, which depends on the
// version and on mono; VBRI is looked for at the same place, though Fraunhofer's encoder puts
// it 36 bytes in whatever the mode, so a VBRI in an MPEG 1 mono stream is not found. "Info", the
// same layout that LAME writes into CBR streams, is not recognised: such a stream counts as CBR.
VbrHeaderInfo findVbrHeader(QByteArrayView block, const MpegFrameHeader& frame)
{
    const bool mono = frame.ModeId == Mono;
    const int offset = frame.VersionId == Mpeg1 ? (mono ? 21 : 36) : (mono ? 13 : 21);
    const qsizetype at = frame.Position + offset;

    VbrHeaderInfo vbr;
    if (bytesAre(block, at, "Xing")) {
        // The flags field is not consulted: frames, bytes and the quality byte are taken from
        // their places in a header that has every optional part (flags 0x0F, as LAME writes
        // it), the quality byte being the low byte of the 4-byte quality field.
        vbr.Found = true;
        vbr.Id = QByteArrayLiteral("Xing");
        vbr.Frames = be32(block, at + 8);
        vbr.Bytes = be32(block, at + 12);
        vbr.BytesStated = U8OrZero(block, at + 7) & XingBytesFlag;
        vbr.Scale = U8OrZero(block, at + 119);
        const qsizetype vendorAt = at + 120;
        if (vendorAt < block.size())
            vbr.VendorText = block.sliced(vendorAt, std::min<qsizetype>(8, block.size() - vendorAt)).toByteArray();
    } else if (bytesAre(block, at, "VBRI")) {
        vbr.Found = true;
        vbr.Id = QByteArrayLiteral("VBRI");
        vbr.Scale = U8OrZero(block, at + 9);
        vbr.Bytes = be32(block, at + 10);
        vbr.BytesStated = true;
        vbr.Frames = be32(block, at + 14);
    }
    return vbr;
}

// The first header among the tried positions of a block whose frame is followed right away by
// another valid header. A single header followed by anything else is a chance pattern in
// other data (a tag, a picture) and the search goes on.
void findFrame(QByteArrayView block, MpegFrameHeader& frame, VbrHeaderInfo& vbr)
{
    for (qsizetype p = 0; p <= LastTriedPosition; ++p) {
        if (!isValidHeader(block, p))
            continue;
        MpegFrameHeader f = decodeHeader(block, p);
        const int length = frameLength(f);
        if (!isValidHeader(block, p + length))
            continue;
        f.Found = true;
        f.Position = p;
        f.Size = quint16(length);
        // The next header lies at least 24 bytes further, so these bytes were all read.
        const QByteArrayView afterHeader = block.sliced(p + 4, 6);
        f.ZeroBytesAfterHeader = std::all_of(afterHeader.begin(), afterHeader.end(), [](char c) { return c == 0; });
        frame = f;
        vbr = findVbrHeader(block, frame);
        return;
    }
}

// Encoders that sign their streams put the signature into ancillary data of the frames, LAME
// as "LAME" and its version ("LAME3.90"), GoGo as "GOGO". The search runs backwards over the
// last `limit` + 1 positions of a block of BlockSize bytes. `block` holds the bytes of the block
// from index `first` on (a block taken from the end of a short file lacks its beginning).
QByteArray findVendor(QByteArrayView block, qsizetype first, int limit)
{
    if (BlockSize - limit - 8 < 0)
        limit = LastVendorPosition;
    const qsizetype highest = LastVendorPosition - first;
    const qsizetype lowest = std::max<qsizetype>(0, highest - limit);
    // The signature found nearest the block's end wins, as the backward walk met it first.
    const qsizetype lame = FileReader::lastIndexOf(block, "LAME", highest);
    const qsizetype gogo = FileReader::lastIndexOf(block, "GOGO", highest);
    if (std::max(lame, gogo) < lowest)
        return {};
    if (lame > gogo)
        return block.sliced(lame, std::min<qsizetype>(8, block.size() - lame)).toByteArray();
    return QByteArrayLiteral("GOGO");
}

// Reads min(n, bytes left) bytes at offset; false when fewer came back, which after a
// successful open means a read error (or a file cut short under our feet).
bool readUpTo(const FileReader& file, qint64 offset, qint64 n, QByteArray& out)
{
    const qint64 expected = std::clamp<qint64>(file.size() - offset, 0, n);
    out = expected > 0 ? file.read(offset, expected) : QByteArray();
    return out.size() == expected;
}

bool startsWith4(const QByteArray& text, const char (&prefix)[5])
{
    return text.size() >= 4 && text.startsWith(QByteArrayView(prefix, 4));
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TMPEGaudio::TMPEGaudio()
{
    Reset();
}

void TMPEGaudio::Reset()
{
    FFileSize = 0;
    FVendorId.clear();
    FVbrHeader = {};
    FFirstFrame = {};
    FAudioStart = 0;
    FAudioEnd = 0;
    FMissingShare = 0;
    FID3v1.Reset();
    FID3v2.Reset();
    FAPETag.Reset();
}

bool TMPEGaudio::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TMPEGaudio::Load(const FileReader& file)
{
    Reset();
    if (!file.isOpen())
        return false;

    // Both tag readers must have read the file: the ID3v2 tag says where the search starts and
    // the end tags where the audio ends. A file too short for an ID3v2 header holds no stream.
    // Of the ID3v2 tag only its size counts here; the MP3 input reads its texts.
    const bool id3v2Read = FID3v2.LoadHeader(file);
    const bool id3v1Read = FID3v1.Load(file);
    if (id3v2Read && id3v1Read) {
        FFileSize = file.size();
        qint64 start = FID3v2.TagSize();
        QByteArray block;
        if (!readUpTo(file, start, BlockSize, block)) {
            Reset();
            return false;
        }
        findFrame(block, FFirstFrame, FVbrHeader);
        FVendorId = findVendor(block, 0, FFirstFrame.Size * 5);

        // A stream that does not start right after the tag (junk, a second tag, a picture) is
        // looked for block by block, to the end of the file if need be.
        while (!FFirstFrame.Found && block.size() == BlockSize) {
            start += BlockSize;
            if (!readUpTo(file, start, BlockSize, block)) {
                Reset();
                return false;
            }
            findFrame(block, FFirstFrame, FVbrHeader);
        }

        if (FFirstFrame.Found) {
            FFirstFrame.Position += start;
            FAudioStart = FFirstFrame.Position;
            FAudioEnd = FFileSize - FID3v1.TotalSize();
            // The stated length counts from the frame that holds the header.
            if (FVbrHeader.BytesStated)
                FMissingShare = kelvaro::MissingShare(FAudioEnd - FAudioStart, FVbrHeader.Bytes);

            // CBR streams carry no VBR header to sign, but LAME leaves its signature in the
            // ancillary data of the last frames too. The block taken ends where the ID3v1 tag
            // begins; in a file shorter than a block it starts at the file's start.
            if (FVendorId.isEmpty()) {
                const qint64 end = FFileSize - (FID3v1.Exists() ? 128 : 0);
                const qint64 begin = std::max<qint64>(0, end - BlockSize);
                QByteArray tail;
                if (!readUpTo(file, begin, end - begin, tail)) {
                    Reset();
                    return false;
                }
                FVendorId = findVendor(tail, BlockSize - tail.size(), FFirstFrame.Size * 5);
            }
        }
    }

    if (!FFirstFrame.Found)
        Reset();
    return true;
}

bool TMPEGaudio::IsValid() const
{
    const qint64 bitrate = exactBitrate();
    return FFirstFrame.Found && bitrate >= 8 && bitrate <= 448 && Duration() >= 0.1;
}

qint64 TMPEGaudio::exactBitrate() const
{
    if (FVbrHeader.Found && FVbrHeader.Frames > 0) {
        const int rate = sampleRate(FFirstFrame);
        const int c = coefficient(FFirstFrame);
        if (rate == 0 || c == 0)
            return 0;
        // The average frame without its padding byte, turned back into kbit/s; nearbyint
        // rounds halves to even.
        const double kbps = (double(FVbrHeader.Bytes) / FVbrHeader.Frames - paddingSize(FFirstFrame)) * rate / c / 1000;
        return qint64(std::nearbyint(kbps));
    }
    return tableBitrate(FFirstFrame);
}

quint16 TMPEGaudio::Bitrate() const
{
    return quint16(std::clamp<qint64>(exactBitrate(), 0, std::numeric_limits<quint16>::max()));
}

quint16 TMPEGaudio::SampleRate() const
{
    return quint16(sampleRate(FFirstFrame));
}

QString TMPEGaudio::ChannelModeText() const
{
    static const char* const texts[] = {"Stereo", "Joint Stereo", "Dual Channel", "Mono", "Unknown"};
    return QString::fromLatin1(texts[std::min<int>(FFirstFrame.ModeId, 4)]);
}

double TMPEGaudio::Duration() const
{
    if (!FFirstFrame.Found)
        return 0;
    const int rate = sampleRate(FFirstFrame);
    if (FVbrHeader.Found && FVbrHeader.Frames > 0) {
        // 64-bit, so that streams of more than 1.8 million frames (some 13 hours) do not wrap.
        const qint64 samples = qint64(FVbrHeader.Frames) * coefficient(FFirstFrame) * 8;
        return double(samples) / rate;
    }
    // Everything from the first frame to the ID3v1/Lyrics3 tags counts as audio, an APE tag too.
    return double(FAudioEnd - FAudioStart) / tableBitrate(FFirstFrame) / 1000 * 8;
}

// Guesses from the VBR header's signature or, for CBR streams, from the header flags that the
// encoders are known to set; a later rule that matches overrides an earlier one.
MpegEncoder TMPEGaudio::EncoderId() const
{
    if (!FFirstFrame.Found)
        return MpegEncoder::Unknown;

    if (FVbrHeader.Found) {
        const QByteArray& vendor = FVbrHeader.VendorText;
        MpegEncoder id = MpegEncoder::Unknown;
        if (startsWith4(vendor, "LAME"))
            id = MpegEncoder::Lame;
        if (startsWith4(vendor, "GOGO") || startsWith4(vendor, "MPGE"))
            id = MpegEncoder::GoGo;
        if (FVbrHeader.Id == "Xing" && !startsWith4(vendor, "LAME") && !startsWith4(vendor, "GOGO")
            && !startsWith4(vendor, "MPGE"))
            id = MpegEncoder::Xing;
        if (FVbrHeader.Id == "VBRI")
            id = MpegEncoder::FhG;
        if (startsWith4(FVendorId, "LAME"))
            id = MpegEncoder::Lame;
        return id;
    }

    const MpegFrameHeader& f = FFirstFrame;
    MpegEncoder id = MpegEncoder::FhG;
    if (f.Original && f.Protected)
        id = MpegEncoder::Lame;
    if (exactBitrate() <= 160 && f.ModeId == Stereo)
        id = MpegEncoder::Blade;
    if (f.Copyright && f.Original && !f.Protected)
        id = MpegEncoder::Xing;
    if (f.ZeroBytesAfterHeader && f.Original)
        id = MpegEncoder::Xing;
    if (f.LayerId == LayerII)
        id = MpegEncoder::QDesign;
    if (f.ModeId == DualChannel && f.Protected)
        id = MpegEncoder::Shine;
    if (startsWith4(FVendorId, "LAME"))
        id = MpegEncoder::Lame;
    if (startsWith4(FVendorId, "GOGO"))
        id = MpegEncoder::GoGo;
    return id;
}

QString TMPEGaudio::EncoderText() const
{
    static const char* const names[] = {"Unknown", "Xing", "FhG", "LAME", "Blade", "GoGo", "Shine", "QDesign"};
    const MpegEncoder id = EncoderId();
    QString text = QString::fromLatin1(names[int(id)]);
    // "LAME3.90" gives "LAME 3.90"; only the version's shape is checked, not the first four
    // characters.
    const QByteArray& v = FVendorId.isEmpty() ? FVbrHeader.VendorText : FVendorId;
    if (id == MpegEncoder::Lame && v.size() >= 8 && isDigit(v[4]) && v[5] == '.' && isDigit(v[6]) && isDigit(v[7]))
        text += u' ' + QString::fromLatin1(v.mid(4, 4));
    return text;
}

} // namespace kelvaro
