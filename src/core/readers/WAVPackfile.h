#pragma once

#include "readers/APETag.h"

#include <QString>

namespace kelvaro {

class FileReader;

// Stream properties of a WavPack file (".wv") of either generation: version 4 files start with
// a "wvpk" block; version 3 files are RIFF WAVE files whose "data" chunk starts with a "wvpk"
// header. From them channels, sample rate, bits, duration, bitrate and a mode text (lossless,
// hybrid or lossy, with the speed or quality setting). The APE tag at the end holds the track's
// tag texts.
//
// One instance serves every file of a scan; Load starts from a reset reader.
class TWAVPackfile {
public:
    TWAVPackfile();
    TWAVPackfile(const TWAVPackfile&) = delete;
    TWAVPackfile& operator=(const TWAVPackfile&) = delete;

    void Reset();
    // False when the file cannot be read or begins with neither "wvpk" nor "RIFF", and for a
    // RIFF file without a usable "fmt " chunk; true otherwise.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);

    bool IsValid() const { return FValid; }

    qint64 FileSize() const { return FFileSize; }
    // The APE tag's size field (items and footer).
    qint32 APETagSize() const { return FAPETagSize; }
    // The "fmt " chunk's format tag (version 3 files).
    quint32 FormatTag() const { return FFormatTag; }
    // 4 for a block version of 0x402 to 0x410; 3 (or lower) for RIFF-wrapped streams.
    quint32 Version() const { return FVersion; }
    qint32 Channels() const { return FChannels; }
    qint32 SampleRate() const { return FSampleRate; }
    qint32 BitsPerSample() const { return FBitsPerSample; }
    // kbit/s, a real number: the stream bytes over the duration.
    double Bitrate() const { return FBitrate; }
    // Seconds.
    double Duration() const { return FDuration; }
    // Samples per channel; 0 when the encoder did not know the length.
    qint64 Samples() const { return FSamples; }
    // Samples in the first block (version 4 files).
    quint32 BlockSamples() const { return FBlockSamples; }
    // The share (0 to 1) of the stated samples beyond the last block at the end of the file
    // (version 4 files): a copy cut short. 0 when whole or when the end shows no block header.
    double MissingShare() const { return FMissingShare; }
    // "lossless (high)", "hybrid lossy (normal)", "16-bit lossy fast", "lossless (high mode)" ...
    QString EncoderText() const { return FEncoderText; }
    // "Mono", "Stereo", or "Surround" for any other channel count.
    QString ChannelModeText() const;

    const TAPETag& APETag() const { return FAPETag; }

private:
    void readVersion4(const FileReader& file);
    void readRiff(const FileReader& file);
    void readVersion3Header(const FileReader& file, qint64 at);
    // The stream's bytes (the file without the APE tag and whatever else is left out) over the
    // duration, when there is one.
    void setBitrate(qint64 streamBytes);

    bool FValid = false;
    qint64 FFileSize = 0;
    qint32 FAPETagSize = 0;
    quint32 FFormatTag = 0;
    quint32 FVersion = 0;
    qint32 FChannels = 0;
    qint32 FSampleRate = 0;
    qint32 FBitsPerSample = 0;
    double FBitrate = 0;
    double FDuration = 0;
    qint64 FSamples = 0;
    quint32 FBlockSamples = 0;
    double FMissingShare = 0;
    QString FEncoderText;

    TAPETag FAPETag;
};

} // namespace kelvaro
