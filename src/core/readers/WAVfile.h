#pragma once

#include <QString>

namespace kelvaro {

class FileReader;

// The header of a RIFF WAVE file: format, channels, sample rate, bits, and from the size of
// the chunk after "fmt " the duration. The reader takes the fixed layout of the plainest
// files, "RIFF", "WAVE", a "fmt " chunk first and the chunk after it, and reads the size of
// whatever chunk that is: with a "LIST" or "fact" chunk before "data", its size stands for
// the audio's. A file whose "fmt " chunk is not the first is not valid.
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
    // The size of the chunk after "fmt " in blocks; 0 when the block align is 0.
    quint32 SampleCount() const { return FSampleCount; }
    // "fmt " chunk size + 28, but not above FileSize.
    qint64 HeaderSize() const { return FHeaderSize; }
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
};

} // namespace kelvaro
