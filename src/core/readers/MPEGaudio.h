#pragma once

#include "readers/APETag.h"
#include "readers/ID3v1.h"
#include "readers/ID3v2.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace kelvaro {

class FileReader;

// One decoded 4-byte MPEG audio frame header and where it was found. The initial values are
// those of a reset reader: a reserved version, sample-rate index 3 and mode 4, so that an
// unread file gives sample rate 0, bitrate 0 and the channel mode "Unknown".
struct MpegFrameHeader {
    bool Found = false;
    // Relative to the searched block during the search, absolute in the file after Load.
    qint64 Position = 0;
    // Frame length in bytes, padding included.
    quint16 Size = 0;
    // The 6 bytes after the header are all zero: the empty side information of a frame that
    // carries a Xing/Info header instead of audio. One of the hints of the encoder guess.
    bool ZeroBytesAfterHeader = false;
    std::array<quint8, 4> HeaderBytes {};
    quint8 VersionId = 1;   // 0 = MPEG 2.5, 1 = reserved, 2 = MPEG 2, 3 = MPEG 1
    quint8 LayerId = 0;     // 0 = reserved, 1 = Layer III, 2 = Layer II, 3 = Layer I
    bool Protected = false; // a CRC follows the header
    quint8 BitrateIndex = 0;
    quint8 SampleRateIndex = 3;
    bool Padding = false;
    bool Private = false;
    quint8 ModeId = 4;      // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono, 4 unknown
    quint8 ModeExtension = 4;
    bool Copyright = false;
    bool Original = false;
    quint8 EmphasisId = 2;
};

// A Xing or VBRI header inside the first frame.
struct VbrHeaderInfo {
    bool Found = false;
    QByteArray Id;          // "Xing" or "VBRI"
    qint32 Frames = 0;
    qint32 Bytes = 0;
    // The header's flags say Bytes holds the stream's length (always so in VBRI).
    bool BytesStated = false;
    quint8 Scale = 0;       // quality byte
    QByteArray VendorText;  // 8 raw bytes after a Xing header's quality field ("LAME3.90"); empty for VBRI
};

// Guessed encoder of a stream; the numbers are the order of EncoderText's names.
enum class MpegEncoder { Unknown, Xing, FhG, Lame, Blade, GoGo, Shine, QDesign };

// Stream properties of an MPEG audio file (MPEG 1, 2 and 2.5, Layers I to III): the first
// frame after a leading ID3v2 tag, a Xing or VBRI header in it, an encoder signature, and from
// these bitrate, sample rate, channel mode, duration, VBR or CBR and an encoder guess.
//
// One instance serves every MP3 file of a scan. Load starts from a reset reader and leaves it
// reset whenever it fails or finds no stream, so nothing of an earlier file shows through.
class TMPEGaudio {
public:
    TMPEGaudio();
    TMPEGaudio(const TMPEGaudio&) = delete;
    TMPEGaudio& operator=(const TMPEGaudio&) = delete;

    // Empties every field and resets the owned tag readers.
    void Reset();
    // False only when the file cannot be opened or a read fails; a readable file without an
    // MPEG stream loads (true) and stays reset.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);

    // A frame was found, the bitrate lies in 8..448 kbit/s and the stream lasts 0.1 s or more.
    bool IsValid() const;

    qint64 FileSize() const { return FFileSize; }
    // kbit/s: from a Xing/VBRI header's bytes and frames when it gives frames, else the
    // table bitrate of the first frame.
    quint16 Bitrate() const;
    quint16 SampleRate() const;
    QString ChannelModeText() const;
    // Seconds: from the VBR header's frame count when it gives one, else from the audio bytes
    // and the table bitrate.
    double Duration() const;
    bool IsVbr() const { return FVbrHeader.Found; }
    // The share (0 to 1) of the stream length a Xing or VBRI header states that the file
    // lacks: a copy cut short. 0 when whole or without a stated length.
    double MissingShare() const { return FMissingShare; }
    MpegEncoder EncoderId() const;
    // The encoder's name, for LAME followed by the version when the signature holds one
    // ("LAME 3.90").
    QString EncoderText() const;

    const QByteArray& VendorId() const { return FVendorId; }
    const VbrHeaderInfo& VbrHeader() const { return FVbrHeader; }
    const MpegFrameHeader& FirstFrame() const { return FFirstFrame; }
    qint64 AudioStart() const { return FAudioStart; }
    qint64 AudioEnd() const { return FAudioEnd; }

    const TID3v1& ID3v1() const { return FID3v1; }
    // The header of the leading tag: where the stream search starts. Its texts are not read.
    const TID3v2& ID3v2() const { return FID3v2; }
    // Owned for the shape of the readers' family; an MP3's APE tag is never loaded.
    const TAPETag& APETag() const { return FAPETag; }

private:
    // The bitrate before it is narrowed to 16 bits, so that a broken VBR header cannot wrap
    // round into the valid range.
    qint64 exactBitrate() const;

    qint64 FFileSize = 0;
    QByteArray FVendorId;
    VbrHeaderInfo FVbrHeader;
    MpegFrameHeader FFirstFrame;
    qint64 FAudioStart = 0;
    qint64 FAudioEnd = 0;
    double FMissingShare = 0;

    TID3v1 FID3v1;
    TID3v2 FID3v2;
    TAPETag FAPETag;
};

} // namespace kelvaro
