#pragma once

#include <QByteArray>
#include <QString>

namespace kelvaro {

class FileReader;

// The ID3v1 tag (versions 1.0 and 1.1) in the last 128 bytes of a file, and the Lyrics3 v2
// block that may stand just before it (or at the very end when there is no ID3v1 tag). The
// Lyrics3 title, artist, album and comment replace the 30-byte ID3v1 fields, which is how
// taggers store longer values next to an ID3v1 tag.
//
// Texts are kept as the 8-bit bytes of the file; the *Text() getters decode them with the ANSI
// code page for the album analysis.
class TID3v1 {
public:
    TID3v1() = default;

    void Reset();
    // False only when the file cannot be opened or a read fails; a file without a tag loads
    // with Exists() false.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);

    bool Exists() const { return FExists; }
    // 1 = ID3v1.0, 2 = ID3v1.1 (the comment gives two bytes to the track number).
    int VersionId() const { return FVersionId; }

    QByteArray Title() const { return FTitle; }
    QByteArray Artist() const { return FArtist; }
    QByteArray Album() const { return FAlbum; }
    QByteArray Year() const { return FYear; }
    QByteArray Comment() const { return FComment; }
    // The value of a text field once it is 31 bytes or longer (only Lyrics3 fields get there),
    // else empty.
    QByteArray LongTitle() const { return FLongTitle; }
    QByteArray LongArtist() const { return FLongArtist; }
    QByteArray LongAlbum() const { return FLongAlbum; }
    QByteArray LongComment() const { return FLongComment; }
    // 0 for version 1.0.
    int Track() const { return FTrack; }
    // 255 when there is no tag.
    int GenreId() const { return FGenreId; }

    QByteArray LyricsImage() const { return FLyricsImage; }
    QByteArray LyricsAuthor() const { return FLyricsAuthor; }
    QByteArray Lyrics() const { return FLyrics; }
    bool LyricsFound() const { return FLyricsFound; }
    // The block size of the Lyrics3 footer (start marker to last field); 0 without a block.
    int LyricsSize() const { return FLyricsSize; }
    // The whole Lyrics3 block with its 15-byte footer; 0 without a block.
    int LyricsBlockSize() const;
    // The bytes at the end of the file that are tag, not audio: Lyrics3 block plus ID3v1 tag.
    int TotalSize() const;

    // What the album analysis shows: the long value when there is one, decoded.
    QString TitleText() const;
    QString ArtistText() const;
    QString AlbumText() const;
    QString CommentText() const;
    QString YearText() const;
    // The genre list's name for GenreId(); empty above the list.
    QString GenreText() const;

private:
    void readTag(QByteArrayView tag);
    void readLyrics3(const FileReader& file, qint64 tagEnd);
    // Applies one Lyrics3 field; false for an id the format does not know.
    bool applyLyricsField(const QByteArray& id, const QByteArray& value);

    bool FExists = false;
    int FVersionId = 1;
    QByteArray FTitle, FArtist, FAlbum, FYear, FComment;
    QByteArray FLongTitle, FLongArtist, FLongAlbum, FLongComment;
    int FTrack = 0;
    int FGenreId = 255;
    QByteArray FLyricsImage, FLyricsAuthor, FLyrics;
    bool FLyricsFound = false;
    int FLyricsSize = 0;
};

} // namespace kelvaro
