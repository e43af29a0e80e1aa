#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace kelvaro {

class FileReader;

// The ID3v2 tag at the start of a file, read the way the stream readers need it: its size, so
// that they begin parsing after it, and a handful of frames for the v2 columns of Musepack
// files. This is deliberately a small reader: frames are read up to 500 bytes, only the text
// encodings ISO-8859-1 and UTF-16 with BOM count, unsynchronisation is not undone and an
// extended header ends the frame walk. The full reader of the MP3 v2 texts is ID3v2Text.
//
// All texts are 8-bit text in the ANSI code page (UTF-16 values are converted to it, a
// character the code page lacks becoming "?"); the album analysis decodes them.
class TID3v2 {
public:
    void Reset();
    // False only when the file cannot be opened or holds fewer than 10 bytes.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);
    // The header alone (Exists, VersionId, TagSize), for a reader that only needs to know where
    // the tag ends; the texts stay empty.
    bool LoadHeader(const FileReader& file);

    bool Exists() const { return FExists; }
    // Byte 3 of the header; versions 2, 3 and 4 have their frames read.
    int VersionId() const { return FVersionId; }
    // Header, frames, padding and footer; 0 without a tag or when the size exceeds the file.
    int TagSize() const { return FTagSize; }

    QByteArray Title() const { return FTitle; }
    QByteArray Artist() const { return FArtist; }
    QByteArray Album() const { return FAlbum; }
    // The "TRCK" frame as it stands, encoding byte and all, trimmed: a plain number only when
    // the frame is an 8-bit text such as "5".
    QByteArray Track() const { return FTrack; }
    // The "TRCK" frame decoded like the other texts.
    QByteArray TrackText() const { return FTrackText; }
    QByteArray Year() const { return FYear; }
    QByteArray Genre() const { return FGenre; }
    QByteArray Comment() const { return FComment; }
    QByteArray Composer() const { return FComposer; }
    QByteArray Encoder() const { return FEncoder; }
    QByteArray Copyright() const { return FCopyright; }
    QByteArray Language() const { return FLanguage; }
    QByteArray Link() const { return FLink; }
    QByteArray AudioSize() const { return FAudioSize; }

private:
    static constexpr int SlotCount = 17;
    using Slots = std::array<QByteArray, SlotCount>;

    void readFrames(const FileReader& file, Slots& values) const;
    void takeValues(const Slots& values);

    bool FExists = false;
    int FVersionId = 0;
    int FTagSize = 0;
    QByteArray FTitle, FArtist, FAlbum, FTrack, FTrackText, FYear, FGenre, FComment;
    QByteArray FComposer, FEncoder, FCopyright, FLanguage, FLink, FAudioSize;
};

} // namespace kelvaro
