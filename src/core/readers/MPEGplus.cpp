#include "readers/MPEGplus.h"

#include "io/FileReader.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvaro {

namespace {

constexpr qint64 HeaderSize = 32;
constexpr qint64 ID3v1Size = 128;
constexpr qint64 SamplesPerFrame = 1152;

// Version 7 and 7.1 headers start with "MP+" and the version byte; the older versions have no
// marker and keep their version in bits 9 to 12 of the first word.
constexpr quint32 Version7Marker = 0x072B504D;
constexpr quint32 Version71Marker = 0x172B504D;

// The sample-rate index of every version (two bits in the fixed header, three in the stream
// header of version 8, whose upper four values are unused).
constexpr qint32 SampleRates[] = {44100, 48000, 37800, 32000};

// ProfileId by the upper four bits of header byte 10; the gaps are unused values.
constexpr quint8 ProfileIds[16] = {0, 12, 0, 0, 0, 9, 10, 11, 1, 2, 3, 4, 5, 6, 7, 8};
const char* const ProfileNames[] = {"Unknown",     "Thumb",        "Radio",        "Standard",     "Xtreme",
                                    "Insane",      "BrainDead",    "--quality 9",  "--quality 10", "--quality 0",
                                    "--quality 1", "Telephone",    "Experimental"};

// Version 8 files are a sequence of packets: a two-letter key, the packet's whole size
// (key and size field included) as a variable-length number, then the payload. The packets
// that describe the stream come before the first audio packet.
constexpr int MaxHeaderPackets = 32;
constexpr qint64 KeySize = 2;
constexpr int MaxNumberBytes = 8;
// The stream header and encoder info are a few bytes; more than this is never needed.
constexpr qint64 MaxPayloadRead = 64;
constexpr quint8 StreamHeaderVersion = 8;

quint8 fixedStreamVersion(const QByteArray& header)
{
    const quint32 marker = U32leOrZero(header, 0);
    if (marker == Version7Marker)
        return 7;
    if (marker == Version71Marker)
        return 71;
    switch ((U8OrZero(header, 1) >> 1) & 0x0F) {
    case 3:
        return 4;
    case 7:
        return 5;
    case 11:
        return 6;
    default:
        return 0;
    }
}

// The encoder byte of version 7 headers is the version times 100: a multiple of 10 is a
// release, other even numbers are betas and odd ones alphas. 0 means the encoder left it out.
QString fixedEncoderText(quint8 e)
{
    if (e == 0)
        return {};
    if (e % 10 == 0)
        return QString::asprintf("%u.%u Release", e / 100u, (e / 10u) % 10u);
    if (e % 2 == 0)
        return QString::asprintf("%u.%.2u Beta", e / 100u, e % 100u);
    return QString::asprintf("%u.%.2u --Alpha--", e / 100u, e % 100u);
}

// Big-endian, 7 bits a byte, the top bit set on every byte but the last. A number that runs
// past the bytes or beyond MaxNumberBytes is damage.
std::optional<quint64> readNumber(QByteArrayView bytes, qsizetype& at)
{
    quint64 value = 0;
    for (int i = 0; i < MaxNumberBytes && at < bytes.size(); ++i) {
        const quint8 b = U8OrZero(bytes, at++);
        value = value << 7 | (b & 0x7F);
        if (!(b & 0x80))
            return value;
    }
    return std::nullopt;
}

// The "EI" packet: profile and a flag (one byte), then the encoder's major, minor and build
// numbers. As in the encoder's own version scheme, an even minor number is a stable release and
// an odd one a development build.
QString encoderInfoText(QByteArrayView payload)
{
    if (payload.size() < 4)
        return {};
    const unsigned minor = U8OrZero(payload, 2);
    return QString::asprintf("%u.%u.%u %s", unsigned(U8OrZero(payload, 1)), minor, unsigned(U8OrZero(payload, 3)),
                             minor % 2 == 0 ? "Release" : "Beta");
}

bool isPacketKey(QByteArrayView head)
{
    return head.size() >= KeySize && std::all_of(head.begin(), head.begin() + KeySize, [](char c) {
        return c >= 'A' && c <= 'Z';
    });
}

} // namespace

TMPEGplus::TMPEGplus()
{
    Reset();
}

void TMPEGplus::Reset()
{
    FValid = false;
    FStreamVersion = 0;
    FChannelModeId = ModeUnknown;
    FFileSize = 0;
    FFrameCount = 0;
    FSamples = 0;
    FSampleRate = 0;
    FHeaderBitrate = 0;
    FProfileId = 0;
    FEncoderText.clear();
    FID3v1.Reset();
    FID3v2.Reset();
    FAPETag.Reset();
}

bool TMPEGplus::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TMPEGplus::Load(const FileReader& file)
{
    Reset();
    FID3v2.Load(file);
    if (!file.isOpen())
        return false;
    const qint64 start = FID3v2.TagSize();
    const QByteArray header = file.read(start, HeaderSize);
    if (header.size() != HeaderSize)
        return false;
    FFileSize = file.size();

    const bool recognised = header.startsWith("MPCK") ? readPackets(file, start + 4) : readFixedHeader(header);
    if (!recognised)
        return true;
    FValid = true;
    FID3v1.Load(file);
    FAPETag.Load(file);
    return true;
}

bool TMPEGplus::readFixedHeader(const QByteArray& header)
{
    const quint8 version = fixedStreamVersion(header);
    if (version == 0)
        return false;
    const quint32 w0 = U32leOrZero(header, 0);
    const quint32 w1 = U32leOrZero(header, 4);
    const quint8 b10 = U8OrZero(header, 10);
    const bool version7 = version == 7 || version == 71;

    FStreamVersion = version;
    // Stream versions 4 to 6 have no rate field (they are always 44100 Hz); in their headers
    // these bits belong to other fields.
    FSampleRate = version7 ? SampleRates[b10 & 3] : SampleRates[0];
    const bool jointStereo = version7 ? (U8OrZero(header, 11) & 0x40) != 0 : (U8OrZero(header, 2) & 0x7F) != 0;
    FChannelModeId = jointStereo ? ModeJointStereo : ModeStereo;
    FFrameCount = version == 4 ? w1 >> 16 : w1;
    FSamples = qint64(FFrameCount) * SamplesPerFrame;
    FHeaderBitrate = version <= 5 ? quint16(w0 >> 23) : 0;
    // Only version 7 headers have a profile and an encoder byte; in the older ones these
    // bytes already belong to the audio.
    if (version7) {
        FProfileId = ProfileIds[b10 >> 4];
        FEncoderText = fixedEncoderText(U8OrZero(header, 27));
    }
    return true;
}

bool TMPEGplus::readPackets(const FileReader& file, qint64 at)
{
    bool streamRead = false;
    QString encoderText;
    for (int i = 0; i < MaxHeaderPackets; ++i) {
        const auto read = file.readSmall<KeySize + MaxNumberBytes>(at);
        const QByteArrayView head = read.view();
        if (!isPacketKey(head))
            break;
        qsizetype payloadAt = KeySize;
        const std::optional<quint64> size = readNumber(head, payloadAt);
        if (!size || *size < quint64(payloadAt) || *size > quint64(file.size() - at))
            break;
        const QByteArrayView key(head.constData(), KeySize);
        if (key == "AP" || key == "SE")
            break;
        if (key == "SH" || key == "EI") {
            const qint64 payloadSize = std::min<qint64>(qint64(*size) - payloadAt, MaxPayloadRead);
            const QByteArray payload = file.read(at + payloadAt, payloadSize);
            // The first usable stream header counts.
            if (key == "SH")
                streamRead = streamRead || readStreamHeader(payload);
            else
                encoderText = encoderInfoText(payload);
        }
        at += qint64(*size);
    }
    // A file without a usable stream header is not Musepack, whatever else it holds.
    if (streamRead)
        FEncoderText = encoderText;
    return streamRead;
}

// CRC (4 bytes), stream version, sample count, leading silence (both variable-length), then
// one byte with the sample-rate index in its top 3 bits and one with the channel count − 1 in
// its top 4 bits and the mid/side flag in bit 3.
bool TMPEGplus::readStreamHeader(const QByteArray& payload)
{
    if (U8OrZero(payload, 4) != StreamHeaderVersion)
        return false;
    qsizetype at = 5;
    const std::optional<quint64> samples = readNumber(payload, at);
    const std::optional<quint64> silence = samples ? readNumber(payload, at) : std::nullopt;
    if (!silence || at + 2 > payload.size())
        return false;
    const quint8 rateIndex = U8OrZero(payload, at) >> 5;
    if (rateIndex >= std::size(SampleRates))
        return false;
    const quint8 channelByte = U8OrZero(payload, at + 1);
    const int channels = (channelByte >> 4) + 1;

    FStreamVersion = StreamHeaderVersion;
    FSampleRate = SampleRates[rateIndex];
    FSamples = *samples > *silence ? qint64(*samples - *silence) : 0;
    // Encoders set the mid/side flag on mono streams as well; it means nothing there.
    if (channels == 1)
        FChannelModeId = ModeMono;
    else if (channels == 2)
        FChannelModeId = (channelByte & 0x08) ? ModeJointStereo : ModeStereo;
    else
        FChannelModeId = ModeUnknown;
    return true;
}

bool TMPEGplus::IsCorrupted() const
{
    if (!FValid)
        return false;
    const int bitrate = Bitrate();
    return bitrate < 3 || bitrate > 480;
}

QString TMPEGplus::ChannelModeText() const
{
    switch (FChannelModeId) {
    case ModeStereo:
        return QStringLiteral("Stereo");
    case ModeJointStereo:
        return QStringLiteral("Joint Stereo");
    case ModeMono:
        return QStringLiteral("Mono");
    default:
        return QStringLiteral("Unknown");
    }
}

QString TMPEGplus::ProfileText() const
{
    return QString::fromLatin1(ProfileNames[FProfileId < std::size(ProfileNames) ? FProfileId : 0]);
}

double TMPEGplus::Duration() const
{
    return FSampleRate > 0 ? double(FSamples) / FSampleRate : 0;
}

int TMPEGplus::Bitrate() const
{
    if (FHeaderBitrate != 0 || FSamples <= 0)
        return FHeaderBitrate;
    qint64 audioBytes = FFileSize - FID3v2.TagSize() - FAPETag.Size();
    if (FID3v1.Exists())
        audioBytes -= ID3v1Size;
    // Damaged tag sizes leave no audio rather than a negative bitrate; a huge value is capped
    // so that it stays a number (and still far outside the plausible range).
    const double kbps = double(std::max<qint64>(audioBytes, 0)) * 8 * (FSampleRate / 1000.0) / double(FSamples);
    return int(std::nearbyint(std::min(kbps, 1e9)));
}

} // namespace kelvaro
