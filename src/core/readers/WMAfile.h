#pragma once

#include <QString>

namespace kelvaro {

class FileReader;

// An ASF file (".wma") read from the objects of its Header object: the maximum bitrate of
// File Properties, channels, sample rate and byte rate of Stream Properties, and the texts of
// Content Description and Extended Content Description. The ranges of a plain WMA audio track
// decide validity, so a video file or an ASF file of more than two channels is not a usable
// track.
class TWMAfile {
public:
    TWMAfile();
    TWMAfile(const TWMAfile&) = delete;
    TWMAfile& operator=(const TWMAfile&) = delete;

    void Reset();
    // False when the file cannot be opened or a read fails, such as a header object that runs
    // past the end of the file; the reader is then reset. A file that is not ASF loads and is
    // not valid.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);
    bool Valid() const { return FValid; }

    qint64 FileSize() const { return FFileSize; }
    // The channel count; 1 or 2 when valid, 0 otherwise.
    int ChannelModeId() const { return FChannelModeId; }
    int SampleRate() const { return FSampleRate; }
    // From the file size and the maximum bitrate.
    double Duration() const { return FDuration; }
    // kbit/s from the average byte rate of the stream.
    int Bitrate() const { return FBitrate; }
    QString ChannelModeText() const;

    // Trimmed of characters 0 to 32 at both ends.
    QString Title() const { return FTitle; }
    QString Artist() const { return FArtist; }
    QString Album() const { return FAlbum; }
    QString Year() const { return FYear; }
    QString Genre() const { return FGenre; }
    QString Comment() const { return FComment; }
    // The number of the "WM/Track" text, or without one of "WM/TrackNumber" (text or 32-bit
    // integer); 0 when there is none or it is not a number.
    int Track() const { return FTrack; }

private:
    // What the objects hold, before the validity ranges decide what of it is kept.
    struct HeaderValues;
    bool readHeaderObjects(const FileReader& file, HeaderValues& values);
    void takeValues(const HeaderValues& values);

    bool FValid = false;
    qint64 FFileSize = 0;
    int FChannelModeId = 0;
    int FSampleRate = 0;
    double FDuration = 0;
    int FBitrate = 0;
    QString FTitle, FArtist, FAlbum, FYear, FGenre, FComment;
    int FTrack = 0;
};

} // namespace kelvaro
