#include "readers/ID3v1.h"

#include "io/AnsiCodec.h"
#include "io/FileReader.h"
#include "readers/GenreList.h"
#include "readers/ReaderText.h"

#include <optional>

namespace kelvaro {

namespace {

constexpr qint64 TagSize = 128;
// "LYRICSBEGIN" opens a Lyrics3 v2 block; six digits and "LYRICS200" close it.
constexpr QByteArrayView LyricsBegin = "LYRICSBEGIN";
constexpr QByteArrayView LyricsEnd = "LYRICS200";
constexpr qint64 LyricsFooterSize = 15;
// A Lyrics3 field: three letters of id and five digits of length, then the value.
constexpr qint64 LyricsFieldHead = 8;
// Values this long no longer fit an ID3v1 field and are kept as the long value as well.
constexpr qsizetype LongTextSize = 31;

// Lyrics3 writes its numbers as fixed-width runs of ASCII digits; anything else is no number.
std::optional<int> decimal(QByteArrayView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A text field is kept without what pads its end; the long copy says the value outgrew ID3v1.
void setText(QByteArray& shortValue, QByteArray& longValue, QByteArrayView value)
{
    shortValue = TrimTrailingControlAndBlank(value);
    longValue = shortValue.size() >= LongTextSize ? shortValue : QByteArray();
}

const QByteArray& longOrShort(const QByteArray& longValue, const QByteArray& shortValue)
{
    return longValue.isEmpty() ? shortValue : longValue;
}

} // namespace

void TID3v1::Reset()
{
    // Every field has its empty value as its initializer.
    *this = TID3v1();
}

bool TID3v1::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TID3v1::Load(const FileReader& file)
{
    Reset();
    if (!file.isOpen())
        return false;
    if (file.size() >= TagSize) {
        const auto tag = file.readSmall<TagSize>(file.size() - TagSize);
        if (tag.size != TagSize)
            return false;
        readTag(tag.view());
    }
    readLyrics3(file, FExists ? TagSize : 0);
    return true;
}

void TID3v1::readTag(QByteArrayView tag)
{
    if (!tag.startsWith("TAG"))
        return;
    FExists = true;
    const auto byteAt = [&tag](int offset) { return quint8(tag[offset]); };
    // ID3v1.1 took the last two comment bytes for a zero and the track number. Writers that pad
    // with blanks put a blank where the zero belongs, so a blank followed by a non-blank counts
    // as well.
    const bool v11 = (byteAt(125) == 0 && byteAt(126) != 0) || (byteAt(125) == 32 && byteAt(126) != 32);
    FVersionId = v11 ? 2 : 1;
    setText(FTitle, FLongTitle, tag.sliced(3, 30));
    setText(FArtist, FLongArtist, tag.sliced(33, 30));
    setText(FAlbum, FLongAlbum, tag.sliced(63, 30));
    FYear = TrimTrailingControlAndBlank(tag.sliced(93, 4));
    setText(FComment, FLongComment, tag.sliced(97, v11 ? 28 : 30));
    FTrack = v11 ? byteAt(126) : 0;
    FGenreId = byteAt(127);
}

void TID3v1::readLyrics3(const FileReader& file, qint64 tagEnd)
{
    const qint64 footerAt = file.size() - tagEnd - LyricsFooterSize;
    if (footerAt < 0)
        return;
    const auto footerRead = file.readSmall<LyricsFooterSize>(footerAt);
    const QByteArrayView footer = footerRead.view();
    if (footer.size() != LyricsFooterSize || footer.sliced(6) != LyricsEnd)
        return;
    FLyricsSize = decimal(footer.first(6)).value_or(0);
    if (FLyricsSize <= 0)
        return;
    // The footer counts the block from its start marker to the end of the last field.
    const qint64 beginAt = footerAt - FLyricsSize;
    if (beginAt < 0 || file.readSmall<LyricsBegin.size()>(beginAt).view() != LyricsBegin) {
        FLyricsSize = 0;
        return;
    }
    FLyricsFound = true;
    qint64 fieldAt = beginAt + LyricsBegin.size();
    while (fieldAt < footerAt) {
        const QByteArray head = file.read(fieldAt, LyricsFieldHead);
        if (head.size() != LyricsFieldHead)
            return;
        const std::optional<int> length = decimal(QByteArrayView(head).sliced(3));
        if (!length)
            return;
        const QByteArray value = file.read(fieldAt + LyricsFieldHead, *length);
        if (value.size() != *length || !applyLyricsField(head.first(3), value))
            return;
        fieldAt += LyricsFieldHead + *length;
    }
}

bool TID3v1::applyLyricsField(const QByteArray& id, const QByteArray& value)
{
    const QByteArray trimmed = TrimControlAndBlank(value);
    if (id == "IND") {
        // Indications (lyrics present, timestamps) say nothing the program shows.
    } else if (id == "LYR") {
        // Lyrics come with lone CRs, CR LF or LF; lone CRs become CR LF without doubling the
        // line feed of a CR LF.
        QByteArray lyrics = trimmed;
        lyrics.replace("\r", "\r\n").replace("\r\n\n", "\r\n");
        FLyrics = lyrics;
    } else if (id == "INF") {
        setText(FComment, FLongComment, trimmed);
    } else if (id == "AUT") {
        FLyricsAuthor = trimmed;
    } else if (id == "EAL") {
        setText(FAlbum, FLongAlbum, trimmed);
    } else if (id == "EAR") {
        setText(FArtist, FLongArtist, trimmed);
    } else if (id == "ETT") {
        setText(FTitle, FLongTitle, trimmed);
    } else if (id == "IMG") {
        FLyricsImage = value;
    } else {
        // An unknown id may mean a version whose fields we cannot size safely: stop here.
        return false;
    }
    return true;
}

int TID3v1::LyricsBlockSize() const
{
    return FLyricsSize > 0 ? FLyricsSize + int(LyricsFooterSize) : 0;
}

int TID3v1::TotalSize() const
{
    return LyricsBlockSize() + (FExists ? int(TagSize) : 0);
}

QString TID3v1::TitleText() const
{
    return AnsiCodec::decode(longOrShort(FLongTitle, FTitle));
}

QString TID3v1::ArtistText() const
{
    return AnsiCodec::decode(longOrShort(FLongArtist, FArtist));
}

QString TID3v1::AlbumText() const
{
    return AnsiCodec::decode(longOrShort(FLongAlbum, FAlbum));
}

QString TID3v1::CommentText() const
{
    return AnsiCodec::decode(longOrShort(FLongComment, FComment));
}

QString TID3v1::YearText() const
{
    return AnsiCodec::decode(FYear);
}

QString TID3v1::GenreText() const
{
    return GenreName(FGenreId);
}

} // namespace kelvaro
