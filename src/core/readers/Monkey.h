#pragma once

#include "readers/APETag.h"
#include "readers/ID3v1.h"
#include "readers/ID3v2.h"

#include <QString>

namespace kelvaro {

class FileReader;

// Stream properties of a Monkey's Audio file (".ape"): the header after any ID3v2 tag, in the
// layout of encoders before 3.98 (one flat header) or in the later one (a descriptor followed
// by a header), and from it channels, sample rate, bits, duration, bitrate and the version and
// compression-level texts. The tags around the stream are loaded with it; the album analysis
// takes the track's tag texts from the APE tag.
//
// One instance serves every file of a scan; Load starts from a reset reader.
class TMonkey {
public:
    TMonkey();
    TMonkey(const TMonkey&) = delete;
    TMonkey& operator=(const TMonkey&) = delete;

    void Reset();
    // True when the file was read and holds a usable stream (IsValid); false when it cannot be
    // read, has no "MAC " header where the stream should start, or the header is cut short.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);

    // Bits, sample rate, samples and channels are all above 0.
    bool IsValid() const { return FValid; }

    // The encoder version times 1000 (3990 for 3.99).
    quint16 Version() const { return FVersion; }
    // Version / 1000 with two decimals: "3.99".
    QString VersionText() const { return FVersionText; }
    qint32 Channels() const { return FChannels; }
    qint32 SampleRate() const { return FSampleRate; }
    qint32 BitsPerSample() const { return FBitsPerSample; }
    // 1000 ("Fast") to 5000 ("Insane") in steps of 1000; other values come from tuned encoders.
    qint32 CompressionLevel() const { return FCompressionLevel; }
    // The level's name, or its number when it is not one of the named steps ("4500").
    QString CompressionText() const { return FCompressionText; }
    quint16 FormatFlags() const { return FFormatFlags; }
    // Only old-layout headers with format flag 0x20 carry a peak level.
    quint32 PeakLevel() const { return FPeakLevel; }
    // The peak level in percent of full scale.
    double PeakLevelRatio() const { return FPeakLevelRatio; }
    // Samples per channel.
    qint64 Samples() const { return FSamples; }
    // Seconds.
    double Duration() const { return FDuration; }
    // 1000 × bit/s of the audio bytes (the file without its tags): divide by 1,000,000 for kbit/s.
    double Bitrate() const { return FBitrate; }
    qint64 FileSize() const { return FFileSize; }
    // The share (0 to 1) of the frame data that the file lacks when the seek table's last frame
    // starts beyond its end: a copy cut short. 0 when whole, and for the old header layout.
    double MissingShare() const { return FMissingShare; }

    const TID3v1& ID3v1() const { return FID3v1; }
    const TID3v2& ID3v2() const { return FID3v2; }
    const TAPETag& APETag() const { return FAPETag; }

private:
    bool readOldHeader(const FileReader& file, qint64 start);
    // audioEnd: where the tags at the end of the file begin.
    bool readNewHeader(const FileReader& file, qint64 start, qint64 audioEnd);

    bool FValid = false;
    quint16 FVersion = 0;
    QString FVersionText;
    qint32 FChannels = 0;
    qint32 FSampleRate = 0;
    qint32 FBitsPerSample = 0;
    qint32 FCompressionLevel = 0;
    QString FCompressionText;
    quint16 FFormatFlags = 0;
    quint32 FPeakLevel = 0;
    double FPeakLevelRatio = 0;
    qint64 FSamples = 0;
    double FDuration = 0;
    double FBitrate = 0;
    qint64 FFileSize = 0;
    double FMissingShare = 0;

    TID3v1 FID3v1;
    TID3v2 FID3v2;
    TAPETag FAPETag;
};

} // namespace kelvaro
