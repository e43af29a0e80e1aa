#include "readers/WAVPackfile.h"

#include "io/FileReader.h"
#include "readers/CutShort.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>

namespace kelvaro {

namespace {

// Version 4 block header.
constexpr qint64 BlockHeaderSize = 32;
constexpr quint32 FlagBytesPerSample = 0x3; // bytes per sample − 1
constexpr quint32 FlagMono = 0x4;
constexpr quint32 FlagHybrid = 0x8;
constexpr int SampleRateShift = 23;
constexpr quint32 SampleRateMask = 0x1F;
// A stream written where the encoder could not seek back stores "unknown" as the count.
constexpr quint32 UnknownSamples = 0xFFFFFFFF;
constexpr qint32 BlockSampleRates[] = {6000,  8000,  9600,  11025, 12000, 16000, 22050, 24000,
                                       32000, 44100, 48000, 64000, 88200, 96000, 192000};
// Index 15 means a rate stored in a metadata sub-block, which is not read.
constexpr qint32 DefaultSampleRate = 44100;

// The encoder's configuration sub-block (id 0x25 with the odd-size bit, two words long) in the
// first block; the byte after it holds the speed flags of the second configuration byte.
constexpr qint64 ConfigSearchSize = 4096;
constexpr char ConfigBlockId = char(0x65);
constexpr char ConfigBlockWords = char(0x02);

// Version 3: a 36-byte header at the start of the "data" chunk of a RIFF WAVE file.
constexpr qint64 RiffHeaderSize = 12;
constexpr qint64 ChunkHeaderSize = 8;
constexpr qint64 FormatSize = 16;
constexpr qint64 Version3HeaderSize = 36;
constexpr quint16 V3FlagMono = 0x1;
constexpr quint16 V3FlagFast = 0x2;
constexpr quint16 V3FlagHigh = 0x10;
// A correction file beside the stream makes a hybrid stream lossless.
constexpr quint16 V3FlagCorrection = 0x80;
constexpr quint16 V3FlagHybrid = 0x400;
constexpr quint16 V3FlagExtraHigh = 0x8000;

const char* speedText(quint8 configByte)
{
    switch (configByte) {
    case 8:
        return " (high)";
    case 0:
        return " (normal)";
    case 2:
        return " (fast)";
    case 6:
        return " (very fast)";
    default:
        return "";
    }
}

QString version3ModeText(quint16 lossyBits, quint16 flags)
{
    if (lossyBits != 0 && (flags & V3FlagHybrid)) {
        return QStringLiteral("hybrid") + ((flags & V3FlagCorrection) ? QStringLiteral(" lossless") : QStringLiteral(" lossy"))
            + ((flags & V3FlagExtraHigh) ? QStringLiteral(" (high)") : QString());
    }
    if (lossyBits != 0) {
        const QString bits = QString::number(lossyBits + 3) + QStringLiteral("-bit lossy");
        if (!(flags & (V3FlagFast | V3FlagHigh)))
            return bits;
        return bits + ((flags & V3FlagHigh) ? QStringLiteral(" high") : QStringLiteral(" fast"));
    }
    if (!(flags & V3FlagHigh))
        return QStringLiteral("lossless (fast mode)");
    return (flags & V3FlagExtraHigh) ? QStringLiteral("lossless (high mode)") : QStringLiteral("lossless");
}

// The sample at which the last block header of the tail says its block ends: its first
// sample (block index) and its sample count. Every block of a version 4 stream repeats the
// total, which tells a real header from "wvpk" in the audio; blocks of a multichannel stream
// share their index, so any of the last ones tells the same. A tail without a header counts
// as whole.
qint64 lastBlockEndSample(QByteArrayView tail, quint32 totalSamples)
{
    for (qsizetype at = FileReader::lastIndexOf(tail, "wvpk", tail.size()); at >= 0;
         at = FileReader::lastIndexOf(tail, "wvpk", at - 1)) {
        const QByteArrayView header = tail.sliced(at, std::min<qsizetype>(BlockHeaderSize, tail.size() - at));
        const quint16 version = U16leOrZero(header, 8);
        const qint64 index = U32leOrZero(header, 16);
        const qint64 samples = U32leOrZero(header, 20);
        if (header.size() == BlockHeaderSize && version >= 0x402 && version <= 0x410
            && U32leOrZero(header, 12) == totalSamples && index + samples <= totalSamples)
            return index + samples;
    }
    return totalSamples;
}

} // namespace

TWAVPackfile::TWAVPackfile()
{
    Reset();
}

void TWAVPackfile::Reset()
{
    FValid = false;
    FFileSize = 0;
    FAPETagSize = 0;
    FFormatTag = 0;
    FVersion = 0;
    FChannels = 0;
    FSampleRate = 0;
    FBitsPerSample = 0;
    FBitrate = 0;
    FDuration = 0;
    FSamples = 0;
    FBlockSamples = 0;
    FMissingShare = 0;
    FEncoderText.clear();
    FAPETag.Reset();
}

bool TWAVPackfile::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TWAVPackfile::Load(const FileReader& file)
{
    Reset();
    FAPETag.Load(file);
    FAPETagSize = FAPETag.Size();
    if (!file.isOpen())
        return false;
    FFileSize = file.size();
    const QByteArray magic = file.read(0, 4);
    if (magic == "wvpk")
        readVersion4(file);
    else if (magic == "RIFF")
        readRiff(file);
    return FValid;
}

void TWAVPackfile::readVersion4(const FileReader& file)
{
    const QByteArray header = file.read(0, BlockHeaderSize);
    if (header.size() != BlockHeaderSize)
        return;
    const quint32 flags = U32leOrZero(header, 24);
    const quint32 rateIndex = (flags >> SampleRateShift) & SampleRateMask;
    const quint32 totalSamples = U32leOrZero(header, 12);

    FValid = true;
    FVersion = U16leOrZero(header, 8) >> 8;
    FChannels = (flags & FlagMono) ? 1 : 2;
    FBitsPerSample = 8 * int((flags & FlagBytesPerSample) + 1);
    FSamples = totalSamples == UnknownSamples ? 0 : totalSamples;
    FBlockSamples = U32leOrZero(header, 20);
    FSampleRate = rateIndex < std::size(BlockSampleRates) ? BlockSampleRates[rateIndex] : DefaultSampleRate;
    FEncoderText = (flags & FlagHybrid) ? QStringLiteral("hybrid lossy") : QStringLiteral("lossless");
    FDuration = double(FSamples) / FSampleRate;
    setBitrate(FFileSize - FAPETagSize);
    if (FSamples > 0)
        FMissingShare = kelvaro::MissingShare(lastBlockEndSample(ReadTail(file, 0), quint32(FSamples)), FSamples);

    // Bytes past the end of the file count as zeros; the search stops at the first id pair.
    QByteArray block = file.read(BlockHeaderSize, ConfigSearchSize);
    block.append(QByteArray(ConfigSearchSize - block.size(), '\0'));
    for (qsizetype p = 0; p + 2 < block.size(); ++p) {
        if (block[p] == ConfigBlockId && block[p + 1] == ConfigBlockWords) {
            FEncoderText += QLatin1String(speedText(U8OrZero(block, p + 2)));
            break;
        }
    }
}

void TWAVPackfile::readRiff(const FileReader& file)
{
    const QByteArray riff = file.read(0, RiffHeaderSize);
    if (riff.size() != RiffHeaderSize || riff.sliced(8) != "WAVE")
        return;
    bool formatRead = false;
    // Every chunk moves the walk forward by at least its header, so it ends at the file's end.
    for (qint64 at = RiffHeaderSize; at < FFileSize;) {
        const QByteArray chunk = file.read(at, ChunkHeaderSize);
        if (chunk.size() != ChunkHeaderSize)
            return;
        const QByteArrayView id(chunk.constData(), 4);
        const quint32 size = U32leOrZero(chunk, 4);
        const qint64 dataAt = at + ChunkHeaderSize;
        if (size == 0)
            return;
        if (id == "fmt ") {
            if (size < FormatSize)
                return;
            const QByteArray format = file.read(dataAt, FormatSize);
            if (format.size() != FormatSize)
                return;
            FValid = true;
            formatRead = true;
            FFormatTag = U16leOrZero(format, 0);
            FChannels = U16leOrZero(format, 2);
            FSampleRate = qint32(U32leOrZero(format, 4));
            FBitsPerSample = U16leOrZero(format, 14);
            FBitrate = U32leOrZero(format, 8) / 125.0;
            at = dataAt + size;
        } else {
            if (id == "data" && formatRead)
                readVersion3Header(file, dataAt);
            return;
        }
    }
}

void TWAVPackfile::readVersion3Header(const FileReader& file, qint64 at)
{
    const QByteArray header = file.read(at, Version3HeaderSize);
    if (header.size() != Version3HeaderSize || !header.startsWith("wvpk"))
        return;
    const quint16 flags = U16leOrZero(header, 12);
    FVersion = U16leOrZero(header, 8);
    FChannels = 2 - (flags & V3FlagMono);
    FSamples = U32leOrZero(header, 16);
    FEncoderText = version3ModeText(U16leOrZero(header, 10), flags);
    if (FSampleRate <= 0)
        FSampleRate = DefaultSampleRate;
    FDuration = double(FSamples) / FSampleRate;
    setBitrate(FFileSize - FAPETagSize - U32leOrZero(header, 4));
}

void TWAVPackfile::setBitrate(qint64 streamBytes)
{
    // A damaged tag or header size leaves no stream bytes rather than a negative bitrate.
    if (FDuration > 0)
        FBitrate = double(std::max<qint64>(streamBytes, 0)) * 8 / FDuration / 1000;
}

QString TWAVPackfile::ChannelModeText() const
{
    switch (FChannels) {
    case 1:
        return QStringLiteral("Mono");
    case 2:
        return QStringLiteral("Stereo");
    default:
        return QStringLiteral("Surround");
    }
}

} // namespace kelvaro
