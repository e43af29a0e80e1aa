#include "readers/WAVfile.h"

#include "io/FileReader.h"
#include "readers/CutShort.h"

#include <QByteArray>

#include <algorithm>
#include <optional>

namespace kelvaro {

namespace {

constexpr qint64 FixedHeaderSize = 36; // up to the bits per sample of the "fmt " chunk
constexpr qint64 FormatDataOffset = 20; // the "fmt " chunk's data, after "RIFF", size, "WAVE", "fmt ", size
constexpr qint64 ChunkHeaderSize = 8;
constexpr quint32 UnknownDataSize = 0xFFFFFFFF;
// Real files hold a handful of chunks ("LIST", "fact", "bext", "id3 ", "PAD "); a walk that has
// not met "data" after this many is reading garbage.
constexpr int MaxChunksBeforeData = 64;

struct DataChunk {
    qint64 offset = 0; // of the audio bytes
    quint32 size = 0;  // as the chunk header states it
};

// The "data" chunk among the chunks after "fmt ". Each chunk is an id, a 32-bit size and that
// many bytes, padded to an even length. The walk stops without a result at a chunk header the
// file does not hold in full, which also ends it at a size that runs past the end of the file.
std::optional<DataChunk> findDataChunk(const FileReader& file, quint32 formatSize)
{
    qint64 at = FormatDataOffset + qint64(formatSize) + (formatSize & 1);
    for (int i = 0; i < MaxChunksBeforeData; ++i) {
        const QByteArray header = file.read(at, ChunkHeaderSize);
        if (header.size() != ChunkHeaderSize)
            return std::nullopt;
        const quint32 size = *FileReader::u32le(header, 4);
        if (header.first(4) == "data")
            return DataChunk {at + ChunkHeaderSize, size};
        at += ChunkHeaderSize + qint64(size) + (size & 1);
    }
    return std::nullopt;
}

} // namespace

TWAVfile::TWAVfile()
{
    Reset();
}

void TWAVfile::Reset()
{
    FValid = false;
    FFormatSize = 0;
    FFormatTag = 0;
    FChannels = 0;
    FSampleRate = 0;
    FBytesPerSecond = 0;
    FBlockAlign = 0;
    FBitsPerSample = 0;
    FSampleCount = 0;
    FHeaderSize = 0;
    FFileSize = 0;
    FMissingShare = 0;
}

bool TWAVfile::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TWAVfile::Load(const FileReader& file)
{
    Reset();
    if (!file.isOpen())
        return false;
    const QByteArray header = file.read(0, FixedHeaderSize).leftJustified(FixedHeaderSize, '\0');
    auto u16 = [&](qsizetype offset) { return *FileReader::u16le(header, offset); };
    auto u32 = [&](qsizetype offset) { return *FileReader::u32le(header, offset); };

    const quint16 channels = u16(22);
    if (header.first(4) != "RIFF" || header.sliced(8, 8) != "WAVEfmt " || quint8(channels) == 0)
        return true;

    FValid = true;
    FFileSize = qint64(u32(4)) + 8;
    FFormatSize = u32(16);
    FFormatTag = u16(20);
    FChannels = quint8(channels);
    FSampleRate = u32(24);
    FBytesPerSecond = u32(28);
    FBlockAlign = u16(32);
    FBitsPerSample = quint8(u16(34));
    FHeaderSize = std::min(qint64(FFormatSize) + 28, FFileSize);
    if (const std::optional<DataChunk> data = findDataChunk(file, FFormatSize)) {
        FSampleCount = FBlockAlign == 0 ? 0 : data->size / FBlockAlign;
        FHeaderSize = std::min(data->offset, FFileSize);
        // A data chunk that runs past the end of the file: the audio was cut short. Writers
        // that cannot seek back leave the size at 0xFFFFFFFF, which states nothing.
        if (data->size != UnknownDataSize)
            FMissingShare = kelvaro::MissingShare(file.size() - data->offset, data->size);
    }
    return true;
}

double TWAVfile::Bitrate() const
{
    return double(FBytesPerSecond) * 8 / 1000;
}

double TWAVfile::Duration() const
{
    if (!FValid)
        return 0;
    if (FSampleCount != 0 && FSampleRate != 0)
        return double(FSampleCount) / FSampleRate;
    if (FSampleCount == 0 && FBytesPerSecond != 0)
        return double(FFileSize - FHeaderSize) / FBytesPerSecond;
    return 0;
}

QString TWAVfile::ChannelModeText() const
{
    switch (FChannels) {
    case 0:
        return QStringLiteral("Unknown");
    case 1:
        return QStringLiteral("Mono");
    case 2:
        return QStringLiteral("Stereo");
    default:
        return QStringLiteral("Multichannel");
    }
}

QString TWAVfile::FormatText() const
{
    switch (FFormatTag) {
    case 1:
        return QStringLiteral("Windows PCM");
    case 2:
        return QStringLiteral("Microsoft ADPCM");
    case 6:
        return QStringLiteral("A-LAW");
    case 7:
        return QStringLiteral("MU-LAW");
    case 17:
        return QStringLiteral("DVI/IMA ADPCM");
    case 85:
        return QStringLiteral("MPEG Layer III");
    default:
        return QString();
    }
}

} // namespace kelvaro
