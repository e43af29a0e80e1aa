#pragma once

#include "readers/APETag.h"
#include "readers/ID3v1.h"
#include "readers/ID3v2.h"

#include <QString>

namespace kelvaro {

class FileReader;

// Stream properties of a Musepack file (".mpc"), after any ID3v2 tag: the fixed 32-byte header
// of stream versions 4 to 7.1 ("MP+" for 7 and 7.1), and the packets of stream version 8
// ("MPCK", then "SH" for the stream, "EI" for the encoder), which every encoder released since
// 2009 writes. From them the sample rate, channel mode, duration, an encoder text and the
// bitrate; the ID3v2, ID3v1 and APE tags are loaded with them.
//
// One instance serves every file of a scan; Load starts from a reset reader.
class TMPEGplus {
public:
    // ChannelModeId values. Mono exists only from stream version 8 on; older streams are
    // always two channels.
    static constexpr quint8 ModeUnknown = 0;
    static constexpr quint8 ModeStereo = 1;
    static constexpr quint8 ModeJointStereo = 2;
    static constexpr quint8 ModeMono = 3;

    TMPEGplus();
    TMPEGplus(const TMPEGplus&) = delete;
    TMPEGplus& operator=(const TMPEGplus&) = delete;

    void Reset();
    // False only when the file cannot be opened or holds fewer than 32 bytes after its ID3v2
    // tag. A file that is not Musepack loads (true) and stays not valid.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);

    // A stream version was recognised.
    bool IsValid() const { return FValid; }
    // A valid stream whose bitrate lies outside 3 to 480 kbit/s: its header is garbage.
    bool IsCorrupted() const;

    // 4, 5, 6, 7, 71 (7.1) or 8; 0 when the file is not Musepack.
    quint8 StreamVersion() const { return FStreamVersion; }
    quint8 ChannelModeId() const { return FChannelModeId; }
    // "Unknown", "Stereo", "Joint Stereo", "Mono".
    QString ChannelModeText() const;
    qint64 FileSize() const { return FFileSize; }
    // Frames of 1152 samples (versions 4 to 7.1; 0 for version 8, which counts samples).
    quint32 FrameCount() const { return FFrameCount; }
    // Samples per channel: the frames' samples, or for version 8 the stream header's count
    // without the encoder's leading silence.
    qint64 Samples() const { return FSamples; }
    qint32 SampleRate() const { return FSampleRate; }
    // kbit/s as versions 4 and 5 store it; 0 for the later versions.
    quint16 HeaderBitrate() const { return FHeaderBitrate; }
    // Versions 7 and 7.1 only: the encoder's quality preset.
    quint8 ProfileId() const { return FProfileId; }
    QString ProfileText() const;
    // "1.15 --Alpha--", "1.16 Beta", "1.1 Release" from the encoder byte of version 7 headers;
    // "1.30.1 Release" from the "EI" packet of version 8. Empty when the stream names none.
    QString EncoderText() const { return FEncoderText; }

    // Seconds.
    double Duration() const;
    // kbit/s: the header's when it states one, else that of the audio bytes (the file without
    // its tags) over the duration, rounded half to even. Reading it changes nothing.
    int Bitrate() const;

    const TID3v1& ID3v1() const { return FID3v1; }
    const TID3v2& ID3v2() const { return FID3v2; }
    const TAPETag& APETag() const { return FAPETag; }

private:
    bool readFixedHeader(const QByteArray& header);
    bool readPackets(const FileReader& file, qint64 at);
    bool readStreamHeader(const QByteArray& payload);

    bool FValid = false;
    quint8 FStreamVersion = 0;
    quint8 FChannelModeId = ModeUnknown;
    qint64 FFileSize = 0;
    quint32 FFrameCount = 0;
    qint64 FSamples = 0;
    qint32 FSampleRate = 0;
    quint16 FHeaderBitrate = 0;
    quint8 FProfileId = 0;
    QString FEncoderText;

    TID3v1 FID3v1;
    TID3v2 FID3v2;
    TAPETag FAPETag;
};

} // namespace kelvaro
