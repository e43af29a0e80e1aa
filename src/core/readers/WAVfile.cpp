#include "readers/WAVfile.h"

#include "io/FileReader.h"

#include <QByteArray>

#include <algorithm>

namespace kelvaro {

namespace {

constexpr qint64 FixedHeaderSize = 36; // up to the bits per sample of the "fmt " chunk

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
    // The size field of the chunk that follows "fmt ", whatever chunk that is; 0 when it lies
    // outside the file.
    const quint32 dataSize = file.u32le(qint64(FFormatSize) + 24).value_or(0);
    FSampleCount = FBlockAlign == 0 ? 0 : dataSize / FBlockAlign;
    FHeaderSize = std::min(qint64(FFormatSize) + 28, FFileSize);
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
