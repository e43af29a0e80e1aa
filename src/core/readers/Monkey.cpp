#include "readers/Monkey.h"

#include "io/FileReader.h"
#include "readers/CutShort.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvaro {

namespace {

// The first 6 bytes, "MAC " and the version, are the same in both layouts; the version says
// which layout follows.
constexpr qint64 MarkerSize = 6;
constexpr quint16 FirstNewLayoutVersion = 3980;

// Old layout: one 36-byte header.
constexpr qint64 OldHeaderSize = 36;
constexpr quint16 Flag8Bit = 0x01;
constexpr quint16 Flag24Bit = 0x08;
constexpr quint16 FlagPeakLevel = 0x20;

// New layout: a descriptor that says how long it is and how long the header after it is;
// only the first 24 header bytes are read, later encoders may append fields.
constexpr qint64 DescriptorSize = 52;
constexpr qint64 NewHeaderSize = 24;

constexpr qint64 ID3v1Size = 128;

const char* const CompressionNames[] = {"Unknown", "Fast", "Normal", "High", "Extra High", "Insane", "BrainDead"};

// Old encoders grew the number of blocks in a frame twice; the old header does not store it.
// Encoders from 3.80 on used the larger frames already at "Extra High".
quint32 oldBlocksPerFrame(quint16 version, qint32 compressionLevel)
{
    if (version >= 3950)
        return 73728 * 4;
    if (version >= 3900 || (version >= 3800 && compressionLevel == 4000))
        return 73728;
    return 9216;
}

// Every frame but the last is full. A sample count that does not fit the signed 64-bit field
// is no real stream and counts as none.
qint64 samplesOf(quint64 blocksPerFrame, quint32 totalFrames, quint32 finalFrameBlocks)
{
    if (totalFrames == 0)
        return 0;
    const quint64 samples = blocksPerFrame * (totalFrames - 1) + finalFrameBlocks;
    return samples > quint64(std::numeric_limits<qint64>::max()) ? 0 : qint64(samples);
}

QString compressionText(qint32 level)
{
    if (level % 1000 != 0 || level > 6000)
        return QString::number(level);
    return QString::fromLatin1(CompressionNames[level / 1000]);
}

} // namespace

TMonkey::TMonkey()
{
    Reset();
}

void TMonkey::Reset()
{
    FValid = false;
    FVersion = 0;
    FVersionText.clear();
    FChannels = 0;
    FSampleRate = 0;
    FBitsPerSample = 0;
    FCompressionLevel = 0;
    FCompressionText.clear();
    FFormatFlags = 0;
    FPeakLevel = 0;
    FPeakLevelRatio = 0;
    FSamples = 0;
    FDuration = 0;
    FBitrate = 0;
    FFileSize = 0;
    FMissingShare = 0;
    FID3v1.Reset();
    FID3v2.Reset();
    FAPETag.Reset();
}

bool TMonkey::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TMonkey::Load(const FileReader& file)
{
    Reset();
    FID3v2.Load(file);
    FID3v1.Load(file);
    FAPETag.Load(file);
    qint64 tagBytes = FID3v2.Exists() ? FID3v2.TagSize() : 0;
    if (FID3v1.Exists())
        tagBytes += ID3v1Size;
    if (FAPETag.Exists())
        tagBytes += FAPETag.Size();

    if (!file.isOpen())
        return false;
    FFileSize = file.size();
    const qint64 start = FID3v2.Exists() ? FID3v2.TagSize() : 0;
    const QByteArray marker = file.read(start, MarkerSize);
    if (marker.size() != MarkerSize || !marker.startsWith("MAC "))
        return false;
    FVersion = U16leOrZero(marker, 4);
    FVersionText = QString::number(FVersion / 1000.0, 'f', 2);

    // The tags at the end are not audio; those at the start were counted in `start`.
    const qint64 audioEnd = FFileSize - (tagBytes - start);
    const bool headerRead = FVersion < FirstNewLayoutVersion ? readOldHeader(file, start) : readNewHeader(file, start, audioEnd);
    if (!headerRead)
        return false;

    FCompressionText = compressionText(FCompressionLevel);
    if (FSampleRate > 0)
        FDuration = double(FSamples) / FSampleRate;
    // Tag sizes that add up to more than the file (a damaged APE footer) leave no audio bytes
    // rather than a negative bitrate.
    if (FDuration > 0)
        FBitrate = double(std::clamp<qint64>(FFileSize - tagBytes, 0, FFileSize)) * 8 / (FDuration / 1000);
    FValid = FBitsPerSample > 0 && FSampleRate > 0 && FSamples > 0 && FChannels > 0;
    return FValid;
}

bool TMonkey::readOldHeader(const FileReader& file, qint64 start)
{
    const QByteArray header = file.read(start, OldHeaderSize);
    if (header.size() != OldHeaderSize)
        return false;
    FCompressionLevel = U16leOrZero(header, 6);
    FFormatFlags = U16leOrZero(header, 8);
    FChannels = U16leOrZero(header, 10);
    FSampleRate = qint32(U32leOrZero(header, 12));
    // 24 bits win when a header claims both.
    FBitsPerSample = (FFormatFlags & Flag24Bit) ? 24 : (FFormatFlags & Flag8Bit) ? 8 : 16;
    if (FFormatFlags & FlagPeakLevel) {
        FPeakLevel = U32leOrZero(header, 32);
        FPeakLevelRatio = FPeakLevel / std::ldexp(1.0, FBitsPerSample) / 2 * 100;
    }
    FSamples = samplesOf(oldBlocksPerFrame(FVersion, FCompressionLevel), U32leOrZero(header, 24), U32leOrZero(header, 28));
    return true;
}

bool TMonkey::readNewHeader(const FileReader& file, qint64 start, qint64 audioEnd)
{
    const QByteArray descriptor = file.read(start, DescriptorSize);
    if (descriptor.size() != DescriptorSize)
        return false;
    // The header follows the descriptor however long the descriptor says it is.
    const qint64 headerAt = start + U32leOrZero(descriptor, 8);
    const qint64 wanted = std::min<qint64>(U32leOrZero(descriptor, 12), NewHeaderSize);
    QByteArray header = file.read(headerAt, wanted);
    if (header.size() != wanted)
        return false;
    // Fields beyond a shorter header stay 0.
    header.append(QByteArray(NewHeaderSize - header.size(), '\0'));

    FCompressionLevel = U16leOrZero(header, 0);
    FFormatFlags = U16leOrZero(header, 2);
    FBitsPerSample = U16leOrZero(header, 16);
    FChannels = U16leOrZero(header, 18);
    FSampleRate = qint32(U32leOrZero(header, 20));
    FSamples = samplesOf(U32leOrZero(header, 4), U32leOrZero(header, 12), U32leOrZero(header, 8));

    // The seek table after the header holds where each frame starts, counted from "MAC ". A
    // last frame that starts beyond the audio on disk belongs to a copy cut short; the share
    // missing is that of the frame data up to the last frame's start.
    const qint64 seekTableAt = headerAt + U32leOrZero(descriptor, 12);
    const qint64 entries = std::min<qint64>(U32leOrZero(descriptor, 16) / 4, U32leOrZero(header, 12));
    if (entries < 2)
        return true;
    const auto firstFrame = file.u32le(seekTableAt);
    const auto lastFrame = file.u32le(seekTableAt + 4 * (entries - 1));
    if (firstFrame && lastFrame && *lastFrame > *firstFrame)
        FMissingShare = kelvaro::MissingShare(audioEnd - start - *firstFrame, qint64(*lastFrame) - *firstFrame);
    return true;
}

} // namespace kelvaro
