#pragma once

#include <QString>

namespace kelvaro {

class FileReader;

// The header of a RIFF WAVE file: format, channels, sample rate, bits, and from the size of
// the "data" chunk the duration. The "fmt " chunk must come first; the chunks after it are
// walked to "data", since ffmpeg and most taggers put a "LIST" chunk before it and compressed
// formats a "fact" chunk. A file whose "fmt " chunk is not the first is not valid.
//
// FileSize is what the RIFF header states (its size field + 8), not the size on disk.
class TWAVfile {
public:
    TWAVfile();
    TWAVfile(const TWAVfile&) = delete;
    TWAVfile& operator=(const TWAVfile&) = delete;

    void Reset();
    // False only when the file cannot be opened; bytes missing at the end read as zeros. An
    // invalid header leaves the reader reset.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);
    // "RIFF", "WAVE" and "fmt " at their places and a channel count that is not 0.
    bool Valid() const { return FValid; }

    quint32 FormatSize() const { return FFormatSize; }
    quint16 FormatTag() const { return FFormatTag; }
    // The low byte of the channel count.
    quint8 Channels() const { return FChannels; }
    quint32 SampleRate() const { return FSampleRate; }
    quint32 BytesPerSecond() const { return FBytesPerSecond; }
    quint16 BlockAlign() const { return FBlockAlign; }
    // The low byte of the bits per sample.
    quint8 BitsPerSample() const { return FBitsPerSample; }
    // The size of the "data" chunk in blocks; 0 when there is no such chunk or the block align
    // is 0.
    quint32 SampleCount() const { return FSampleCount; }
    // Where the audio starts: the offset of the "data" chunk's bytes, or without one the
    // "fmt " chunk size + 28; never above FileSize.
    qint64 HeaderSize() const { return FHeaderSize; }
    // The share (0 to 1) of the "data" chunk's stated bytes that the file on disk lacks: a
    // copy cut short. 0 when whole or without a "data" chunk.
    double MissingShare() const { return FMissingShare; }
    qint64 FileSize() const { return FFileSize; }
    // kbit/s from the byte rate.
    double Bitrate() const;

    // From the sample count, or when that is 0 from the bytes after the header and the byte
    // rate; 0 when not valid.
    double Duration() const;
    QString ChannelModeText() const;
    // The name of the format tag; empty for any tag not listed (floating point and
    // WAVE_FORMAT_EXTENSIBLE among them).
    QString FormatText() const;

private:
    bool FValid = false;
    quint32 FFormatSize = 0;
    quint16 FFormatTag = 0;
    quint8 FChannels = 0;
    quint32 FSampleRate = 0;
    quint32 FBytesPerSecond = 0;
    quint16 FBlockAlign = 0;
    quint8 FBitsPerSample = 0;
    quint32 FSampleCount = 0;
    qint64 FHeaderSize = 0;
    qint64 FFileSize = 0;
    double FMissingShare = 0;
};

} // namespace kelvaro
