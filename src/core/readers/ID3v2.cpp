#include "readers/ID3v2.h"

#include "io/AnsiCodec.h"
#include "io/FileReader.h"
#include "readers/ReaderText.h"

namespace kelvaro {

namespace {

constexpr qint64 HeaderSize = 10;
constexpr qint64 FooterSize = 10;
constexpr quint8 FooterFlag = 0x10;
// Frames are read this far; longer values are cut, which no text the table shows reaches.
constexpr qsizetype FrameBufferSize = 500;

enum Slot {
    TitleSlot, ArtistSlot, AlbumSlot, TrackSlot, YearSlot, GenreSlot, CommentSlot,
    ComposerSlot, EncoderSlot, CopyrightSlot, LanguageSlot, LinkSlot,
    // Stand-ins read when the main frame is missing.
    RecordingTimeSlot, OriginalArtistSlot, GroupTitleSlot, OriginalAlbumSlot,
    AudioSizeSlot,
};

struct FrameIds {
    const char* v3; // also version 4
    const char* v2;
};

// In slot order.
constexpr FrameIds frameIds[] = {
    {"TIT2", "TT2"}, {"TPE1", "TP1"}, {"TALB", "TAL"}, {"TRCK", "TRK"}, {"TYER", "TYE"},
    {"TCON", "TCO"}, {"COMM", "COM"}, {"TCOM", "TCM"}, {"TENC", "TEN"}, {"TCOP", "TCR"},
    {"TLAN", "TLA"}, {"WXXX", "WXX"}, {"TDRC", "TOR"}, {"TOPE", "TOA"}, {"TIT1", "TT1"},
    {"TOAL", "TOT"}, {"TSIZ", "TSI"},
};

int slotOf(QByteArrayView id, int version)
{
    for (int slot = 0; slot < int(std::size(frameIds)); ++slot) {
        if (id == QByteArrayView(version == 2 ? frameIds[slot].v2 : frameIds[slot].v3))
            return slot;
    }
    return -1;
}

// Four bytes of seven bits each, most significant first. The top bits are not masked: a size
// that breaks the rule gives a larger number, which the checks against the file catch.
qint64 syncSafe(QByteArrayView bytes)
{
    qint64 value = 0;
    for (const char c : bytes)
        value = value * 128 + quint8(c);
    return value;
}

// A stored value to 8-bit text. UTF-16 (encoding 1) is read little-endian up to its zero
// unit, dropping the byte-order mark, and converted to the code page. An ISO-8859-1 value is
// used as it stands: trimming takes away the encoding byte and the zero padding.
QByteArray decodeValue(QByteArrayView value)
{
    if (value.isEmpty() || value[0] != 1)
        return TrimControlAndBlank(value);
    QString text;
    for (qsizetype i = 1; i + 1 < value.size(); i += 2) {
        const char16_t unit = char16_t(quint8(value[i]) | quint8(value[i + 1]) << 8);
        if (unit == 0)
            break;
        if ((unit & 0xFF) == 0xFF)
            continue;
        text.append(QChar(unit));
    }
    return TrimControlAndBlank(AnsiCodec::encode(text));
}

// Comments and user links begin with a description ended by a zero character; what follows
// it is the value. prefix is what comes before the description (encoding byte, and for a
// comment its three-letter language). A UTF-16 zero character is looked for at even offsets
// only, so the high zero byte of an ASCII character cannot pass for it.
QByteArrayView afterDescription(QByteArrayView value, qsizetype prefix)
{
    if (value.size() <= prefix)
        return {};
    const bool utf16 = value[0] == 1;
    QByteArrayView rest = value.sliced(prefix);
    if (utf16) {
        for (qsizetype i = 0; i + 1 < rest.size(); i += 2) {
            if (rest[i] == 0 && rest[i + 1] == 0)
                return rest.sliced(i + 2);
        }
        return rest;
    }
    const qsizetype zero = rest.indexOf('\0');
    return zero < 0 ? rest : rest.sliced(zero + 1);
}

QByteArray decodeComment(const QByteArray& value)
{
    if (value.isEmpty())
        return {};
    return decodeValue(QByteArray(value.first(1) + afterDescription(value, 4)));
}

// The URL of a user link is ISO-8859-1 whatever encoding its description has.
QByteArray decodeLink(const QByteArray& value)
{
    return TrimControlAndBlank(afterDescription(value, 1));
}

QByteArray orFallback(QByteArray value, QByteArray fallback)
{
    return value.isEmpty() ? fallback : value;
}

} // namespace

void TID3v2::Reset()
{
    *this = TID3v2();
}

bool TID3v2::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TID3v2::Load(const FileReader& file)
{
    if (!LoadHeader(file))
        return false;
    if (FVersionId < 2 || FVersionId > 4 || FTagSize == 0)
        return true;
    Slots values;
    readFrames(file, values);
    takeValues(values);
    return true;
}

bool TID3v2::LoadHeader(const FileReader& file)
{
    Reset();
    if (!file.isOpen())
        return false;
    const auto read = file.readSmall<HeaderSize>(0);
    const QByteArrayView header = read.view();
    if (header.size() != HeaderSize)
        return false;
    if (!header.startsWith("ID3"))
        return true;

    FExists = true;
    FVersionId = quint8(header[3]);
    const bool hasFooter = quint8(header[5]) & FooterFlag;
    const qint64 tagSize = syncSafe(header.sliced(6, 4)) + HeaderSize + (hasFooter ? FooterSize : 0);
    FTagSize = tagSize > file.size() ? 0 : int(tagSize);
    return true;
}

void TID3v2::readFrames(const FileReader& file, Slots& values) const
{
    const qint64 frameHeaderSize = FVersionId == 2 ? 6 : 10;
    qint64 at = HeaderSize;
    while (at < FTagSize && at < file.size()) {
        const auto read = file.readSmall<10>(at, frameHeaderSize);
        const QByteArrayView header = read.view();
        if (header.size() != frameHeaderSize)
            return;
        // Padding, and an extended header (not interpreted), end the walk here.
        if (header[0] < 'A' || header[0] > 'Z')
            return;
        const QByteArrayView id = header.first(FVersionId == 2 ? 3 : 4);
        qint64 size = 0;
        bool readable = true;
        if (FVersionId == 2) {
            size = *FileReader::u24be(header, 3);
        } else {
            size = FVersionId == 3 ? *FileReader::u32be(header, 4) : syncSafe(header.sliced(4, 4));
            // Compressed and encrypted data is no text; the flag bits moved in version 4.
            const quint8 format = quint8(header[9]);
            readable = !(format & (FVersionId == 3 ? 0xC0 : 0x0C));
        }
        const qint64 dataAt = at + frameHeaderSize;
        const int slot = readable ? slotOf(id, FVersionId) : -1;
        if (slot >= 0) {
            QByteArray value = file.read(dataAt, qMin<qint64>(size, FrameBufferSize));
            value.resize(FrameBufferSize, '\0');
            // Only ISO-8859-1 and UTF-16 with byte-order mark are read here.
            if (value[0] == 0 || value[0] == 1)
                values[size_t(slot)] = value;
        }
        at = dataAt + size;
    }
}

void TID3v2::takeValues(const Slots& values)
{
    const auto text = [&values](Slot slot) { return decodeValue(values[slot]); };
    FTitle = orFallback(text(TitleSlot), text(GroupTitleSlot));
    FArtist = orFallback(text(ArtistSlot), text(OriginalArtistSlot));
    FAlbum = orFallback(text(AlbumSlot), text(OriginalAlbumSlot));
    FYear = orFallback(text(YearSlot), text(RecordingTimeSlot).left(4));
    FTrack = TrimControlAndBlank(values[TrackSlot]);
    FTrackText = text(TrackSlot);
    // "(17)Rock" keeps the name written after the reference; a bare "(17)" keeps nothing.
    FGenre = text(GenreSlot);
    const qsizetype close = FGenre.lastIndexOf(')');
    if (close >= 0)
        FGenre.remove(0, close + 1);
    FComment = decodeComment(values[CommentSlot]);
    FComposer = text(ComposerSlot);
    FEncoder = text(EncoderSlot);
    FCopyright = text(CopyrightSlot);
    FLanguage = text(LanguageSlot);
    FLink = decodeLink(values[LinkSlot]);
    FAudioSize = text(AudioSizeSlot);
}

} // namespace kelvaro
