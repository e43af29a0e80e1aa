#include "readers/ID3v2Text.h"

#include "io/AnsiCodec.h"
#include "io/FileReader.h"
#include "readers/GenreList.h"
#include "readers/ReaderText.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace kelvaro {

namespace {

using ReadAt = std::function<QByteArray(qint64 offset, qint64 n)>;

constexpr qint64 HeaderSize = 10;
// Tags up to this size are read in one piece. Larger ones are read frame by frame and only the
// frames wanted here, so a cover picture of some megabytes is never read.
constexpr qint64 WholeTagLimit = 64 * 1024;

enum HeaderFlag : quint8 {
    TagUnsynchronised = 0x80,
    ExtendedHeader = 0x40,
    // Version 2.2 only: the tag is compressed with a method the format never defined.
    V22Compressed = 0x40,
};

enum class Encoding { Latin1, Utf16, Utf16BE, Utf8 };

// The frames read, with their version 2.2 names; 2.2 frames are handled under the later name.
constexpr std::pair<const char*, const char*> wantedFrames[] = {
    {"TPE1", "TP1"}, {"TIT2", "TT2"}, {"TALB", "TAL"}, {"TCON", "TCO"}, {"TRCK", "TRK"},
    {"TYER", "TYE"}, {"TDRC", nullptr}, {"COMM", "COM"}, {"TCOM", "TCM"}, {"TENC", "TEN"},
    {"TCOP", "TCR"}, {"TLAN", "TLA"},
};

// A frame id (three characters in version 2.2, four after) as one number; ids of three and of
// four characters never give the same one, as ids start with a letter or digit.
constexpr quint32 idNumber(std::string_view id)
{
    quint32 number = 0;
    for (const char c : id)
        number = number << 8 | quint8(c);
    return number;
}

// The number of the id a frame is handled under, or 0 for a frame not read here.
quint32 wantedId(QByteArrayView id)
{
    static constexpr auto wantedIds = [] {
        std::array<std::pair<quint32, quint32>, std::size(wantedFrames)> ids {};
        for (size_t i = 0; i < ids.size(); ++i) {
            const auto& [name, v22Name] = wantedFrames[i];
            ids[i] = {idNumber(name), v22Name ? idNumber(v22Name) : 0};
        }
        return ids;
    }();
    const quint32 number = idNumber(std::string_view(id.data(), size_t(id.size())));
    for (const auto& [wanted, v22Wanted] : wantedIds) {
        if (number == wanted || number == v22Wanted)
            return wanted;
    }
    return 0;
}

bool isFrameIdChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isFrameId(QByteArrayView id)
{
    return !id.isEmpty() && std::all_of(id.begin(), id.end(), isFrameIdChar);
}

qint64 syncSafe(QByteArrayView bytes)
{
    qint64 value = 0;
    for (const char c : bytes)
        value = value * 128 + (quint8(c) & 0x7F);
    return value;
}

// Unsynchronisation put a zero byte after every 0xFF that could pass for the start of an MPEG
// frame; taking those out gives the tag back.
QByteArray resynchronised(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out.append(bytes[i]);
        if (quint8(bytes[i]) == 0xFF && i + 1 < bytes.size() && bytes[i + 1] == 0)
            ++i;
    }
    return out;
}

// The bytes of the tag after its header, held whole or read from the file on demand.
class TagBody {
public:
    explicit TagBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
        , m_size(m_bytes.size())
    {
    }

    TagBody(const ReadAt& read, qint64 offset, qint64 size)
        : m_read(&read)
        , m_offset(offset)
        , m_size(size)
    {
    }

    qint64 size() const { return m_size; }

    // Bytes of a body held whole are not copied: they stay valid while the body lives, and
    // whoever changes them gets a copy of their own.
    QByteArray read(qint64 offset, qint64 n) const
    {
        if (offset < 0 || n <= 0 || offset >= m_size)
            return {};
        n = qMin(n, m_size - offset);
        return m_read ? (*m_read)(m_offset + offset, n)
                      : QByteArray::fromRawData(m_bytes.constData() + offset, qsizetype(n));
    }

private:
    QByteArray m_bytes;
    const ReadAt* m_read = nullptr;
    qint64 m_offset = 0;
    qint64 m_size = 0;
};

struct Frame {
    quint32 id; // as idNumber gives it, of the name the frame is handled under
    QByteArray data; // encoding byte first
};

// True when a frame, padding or the end of the tag begins at offset.
bool frameBoundaryAt(const TagBody& body, qint64 offset)
{
    if (offset == body.size())
        return true;
    const QByteArray next = body.read(offset, 4);
    return (!next.isEmpty() && next[0] == 0) || (next.size() == 4 && isFrameId(next));
}

// Version 2.4 frame sizes are sync-safe, but some well-known writers put plain 32-bit sizes
// into 2.4 tags. A size byte with its top bit set can only be plain; otherwise, for frames of
// 128 bytes or more, the reading that lands on the next frame wins.
qint64 v24FrameSize(const TagBody& body, qint64 frameAt, QByteArrayView sizeBytes)
{
    const qint64 plain = *FileReader::u32be(sizeBytes, 0);
    if (std::any_of(sizeBytes.begin(), sizeBytes.end(), [](char c) { return quint8(c) & 0x80; }))
        return plain;
    const qint64 safe = syncSafe(sizeBytes);
    if (safe == plain || frameBoundaryAt(body, frameAt + HeaderSize + safe))
        return safe;
    return frameBoundaryAt(body, frameAt + HeaderSize + plain) ? plain : safe;
}

// Takes what the frame flags put in front of the data away and undoes frame unsynchronisation.
// False for data that is no text: compressed or encrypted.
bool unwrapFrameData(int version, quint16 flags, bool tagUnsynchronised, QByteArray& data)
{
    if (version == 3) {
        if (flags & 0x00C0) // compression, encryption
            return false;
        if (flags & 0x0020) // group id
            data.remove(0, 1);
    } else if (version == 4) {
        if (flags & 0x000C) // compression, encryption
            return false;
        if ((flags & 0x0002) || tagUnsynchronised)
            data = resynchronised(data);
        if (flags & 0x0040) // group id
            data.remove(0, 1);
        if (flags & 0x0001) // data length indicator
            data.remove(0, 4);
    }
    return true;
}

QList<Frame> readFrames(const TagBody& body, int version, bool tagUnsynchronised, qint64 firstFrameAt)
{
    const qint64 headerSize = version == 2 ? 6 : HeaderSize;
    const qsizetype idSize = version == 2 ? 3 : 4;
    QList<Frame> frames;
    qint64 at = firstFrameAt;
    while (at + headerSize <= body.size()) {
        const QByteArray header = body.read(at, headerSize);
        const QByteArrayView id = QByteArrayView(header).first(idSize);
        // Zero bytes of padding, or bytes that are no frame, end the tag.
        if (!isFrameId(id))
            break;
        qint64 size = 0;
        quint16 flags = 0;
        if (version == 2) {
            size = *FileReader::u24be(header, 3);
        } else {
            size = version == 3 ? *FileReader::u32be(header, 4) : v24FrameSize(body, at, QByteArrayView(header).sliced(4, 4));
            flags = *FileReader::u16be(header, 8);
        }
        const qint64 dataAt = at + headerSize;
        if (const quint32 wanted = wantedId(id)) {
            // A frame cut by the end of the tag gives what is there.
            QByteArray data = body.read(dataAt, size);
            if (unwrapFrameData(version, flags, tagUnsynchronised, data) && !data.isEmpty())
                frames.append({wanted, data});
        }
        at = dataAt + size;
    }
    return frames;
}

std::optional<Encoding> encodingOf(char byte)
{
    switch (byte) {
    case 0: return Encoding::Latin1;
    case 1: return Encoding::Utf16;
    case 2: return Encoding::Utf16BE;
    case 3: return Encoding::Utf8;
    default: return std::nullopt;
    }
}

bool isWide(Encoding encoding)
{
    return encoding == Encoding::Utf16 || encoding == Encoding::Utf16BE;
}

// Where the zero character that ends the string at the start of bytes begins, or -1. Wide
// strings end in two zero bytes at an even offset.
qsizetype terminatorAt(QByteArrayView bytes, Encoding encoding)
{
    if (!isWide(encoding))
        return bytes.indexOf('\0');
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        if (bytes[i] == 0 && bytes[i + 1] == 0)
            return i;
    }
    return -1;
}

// Decodes one string without its terminator. A byte-order mark decides the byte order of a
// UTF-16 string and is remembered for the strings after it in the same frame, as some writers
// put it only before the first; without any, encoding 1 is taken as little-endian, the order
// of the writers that leave it out.
QString decodeString(QByteArrayView bytes, Encoding encoding, bool& bigEndian)
{
    switch (encoding) {
    case Encoding::Latin1:
        return AnsiCodec::decode(bytes);
    case Encoding::Utf8:
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        return QString::fromUtf8(bytes);
    case Encoding::Utf16:
    case Encoding::Utf16BE:
        break;
    }
    if (bytes.size() >= 2) {
        const quint8 first = quint8(bytes[0]);
        const quint8 second = quint8(bytes[1]);
        if ((first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF)) {
            bigEndian = first == 0xFE;
            bytes = bytes.sliced(2);
        }
    }
    QString text(bytes.size() / 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const quint8 a = quint8(bytes[i]);
        const quint8 b = quint8(bytes[i + 1]);
        out[i / 2] = bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a);
    }
    return text;
}

// The strings of a text in the given encoding, separated by zero characters; each trimmed,
// empty ones left out.
QStringList decodeStrings(QByteArrayView bytes, Encoding encoding)
{
    QStringList strings;
    bool bigEndian = encoding == Encoding::Utf16BE;
    const qsizetype step = isWide(encoding) ? 2 : 1;
    while (!bytes.isEmpty()) {
        const qsizetype end = terminatorAt(bytes, encoding);
        const QString text = TrimControlAndBlank(decodeString(end < 0 ? bytes : bytes.first(end), encoding, bigEndian));
        if (!text.isEmpty())
            strings.append(text);
        if (end < 0)
            break;
        bytes = bytes.sliced(end + step);
    }
    return strings;
}

// The values of a text frame.
QStringList textValues(QByteArrayView data)
{
    const std::optional<Encoding> encoding = data.isEmpty() ? std::nullopt : encodingOf(data[0]);
    if (!encoding)
        return {};
    return decodeStrings(data.sliced(1), *encoding);
}

// A comment: encoding, three letters of language, a description ended by a zero character,
// then the text. Without a terminator the whole rest counts as text.
struct Comment {
    bool described = false;
    QString text;
};

std::optional<Comment> commentOf(QByteArrayView data)
{
    const std::optional<Encoding> encoding = data.size() < 4 ? std::nullopt : encodingOf(data[0]);
    if (!encoding)
        return std::nullopt;
    QByteArrayView rest = data.sliced(4);
    Comment comment;
    const qsizetype end = terminatorAt(rest, *encoding);
    if (end >= 0) {
        comment.described = !decodeStrings(rest.first(end), *encoding).isEmpty();
        rest = rest.sliced(end + (isWide(*encoding) ? 2 : 1));
    }
    comment.text = decodeStrings(rest, *encoding).join(u'/');
    return comment;
}

// ID3v1 genre references: "17" (2.4), "(17)" and "(17)(18)" (2.3), "RX" and "CR" for remix
// and cover. Text after the references refines them and is what is shown ("(4)Eurodisco");
// "((" at the start escapes a text that begins with "(". A number without a name stays as
// written.
QString genreReference(QStringView reference)
{
    if (reference == u"RX")
        return QStringLiteral("Remix");
    if (reference == u"CR")
        return QStringLiteral("Cover");
    const bool number = !reference.isEmpty() && reference.size() <= 3
        && std::all_of(reference.begin(), reference.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return number ? GenreName(reference.toInt()) : QString();
}

QString genreText(const QString& value)
{
    const QString bare = genreReference(value);
    if (!bare.isEmpty())
        return bare;
    QStringList names;
    qsizetype at = 0;
    while (at < value.size() && value[at] == u'(' && !QStringView(value).sliced(at).startsWith(u"((")) {
        const qsizetype close = value.indexOf(u')', at);
        const QString name = close < 0 ? QString() : genreReference(QStringView(value).sliced(at + 1, close - at - 1));
        if (name.isEmpty())
            break;
        names.append(name);
        at = close + 1;
    }
    QString rest = TrimControlAndBlank(QStringView(value).sliced(at));
    if (rest.startsWith(u"(("))
        rest.remove(0, 1);
    return rest.isEmpty() ? names.join(u'/') : rest;
}

class TagTexts {
public:
    explicit TagTexts(QList<Frame> frames)
        : m_frames(std::move(frames))
    {
    }

    // The first frame of that name with a value.
    QStringList values(std::string_view name) const
    {
        const quint32 wanted = idNumber(name);
        for (const Frame& frame : m_frames) {
            if (frame.id == wanted) {
                QStringList strings = textValues(frame.data);
                if (!strings.isEmpty())
                    return strings;
            }
        }
        return {};
    }

    QString text(std::string_view name) const
    {
        const QStringList strings = values(name);
        return strings.size() == 1 ? strings.front() : strings.join(u'/');
    }

    QString genre() const
    {
        QStringList genres;
        for (const QString& value : values("TCON")) {
            const QString genre = genreText(value);
            if (!genre.isEmpty() && !genres.contains(genre))
                genres.append(genre);
        }
        return genres.join(u'/');
    }

    QString year() const
    {
        const QString year = text("TYER");
        return year.isEmpty() ? text("TDRC").left(4) : year;
    }

    // The comment proper has no description; descriptions name comments other programs keep
    // for themselves, which count only when there is no other.
    QString comment() const
    {
        constexpr quint32 commentId = idNumber("COMM");
        QString described;
        for (const Frame& frame : m_frames) {
            if (frame.id != commentId)
                continue;
            const std::optional<Comment> comment = commentOf(frame.data);
            if (!comment || comment->text.isEmpty())
                continue;
            if (!comment->described)
                return comment->text;
            if (described.isEmpty())
                described = comment->text;
        }
        return described;
    }

private:
    QList<Frame> m_frames;
};

void setIfAny(TId3v2Tags& tags, TagName key, const QString& value)
{
    if (!value.isEmpty())
        tags.SetValue(key, value);
}

TId3v2Tags readTag(const ReadAt& read, qint64 fileSize)
{
    TId3v2Tags tags;
    const QByteArray header = read(0, HeaderSize);
    if (header.size() != HeaderSize || !header.startsWith("ID3"))
        return tags;
    const int version = quint8(header[3]);
    const quint8 flags = quint8(header[5]);
    if (version < 2 || version > 4 || (version == 2 && (flags & V22Compressed)))
        return tags;
    const bool unsynchronised = flags & TagUnsynchronised;
    const qint64 size = qMin(syncSafe(QByteArrayView(header).sliced(6, 4)), fileSize - HeaderSize);

    // Before 2.4 unsynchronisation covers the whole tag and the frame sizes count the bytes
    // after it is undone, so such a tag is read whole and resynchronised first.
    const bool wholeTag = (unsynchronised && version < 4) || size <= WholeTagLimit;
    TagBody body = !wholeTag ? TagBody(read, HeaderSize, size)
        : TagBody(unsynchronised && version < 4 ? resynchronised(read(HeaderSize, size)) : read(HeaderSize, size));

    // The extended header's size counts itself in 2.4 and not in 2.3.
    qint64 firstFrameAt = 0;
    if (version >= 3 && (flags & ExtendedHeader)) {
        const QByteArray extendedSize = body.read(0, 4);
        if (extendedSize.size() != 4)
            return tags;
        firstFrameAt = version == 3 ? 4 + qint64(*FileReader::u32be(extendedSize, 0)) : syncSafe(extendedSize);
    }

    const TagTexts texts(readFrames(body, version, unsynchronised, firstFrameAt));
    setIfAny(tags, TId3v2Tags::ArtistKey, texts.text("TPE1"));
    setIfAny(tags, TId3v2Tags::TitleKey, texts.text("TIT2"));
    setIfAny(tags, TId3v2Tags::AlbumKey, texts.text("TALB"));
    setIfAny(tags, TId3v2Tags::GenreKey, texts.genre());
    setIfAny(tags, TId3v2Tags::TrackKey, texts.text("TRCK"));
    setIfAny(tags, TId3v2Tags::YearKey, texts.year());
    setIfAny(tags, TId3v2Tags::CommentKey, texts.comment());
    setIfAny(tags, TId3v2Tags::ComposerKey, texts.text("TCOM"));
    setIfAny(tags, TId3v2Tags::EncoderKey, texts.text("TENC"));
    setIfAny(tags, TId3v2Tags::CopyrightKey, texts.text("TCOP"));
    setIfAny(tags, TId3v2Tags::LanguageKey, texts.text("TLAN"));
    return tags;
}

} // namespace

TId3v2Tags ReadID3v2Text(const FileReader& file)
{
    const ReadAt read = [&file](qint64 offset, qint64 n) { return file.read(offset, n); };
    return readTag(read, file.size());
}

TId3v2Tags ParseID3v2Text(QByteArrayView bytes)
{
    const ReadAt read = [bytes](qint64 offset, qint64 n) {
        if (offset < 0 || n <= 0 || offset >= bytes.size())
            return QByteArray();
        return bytes.sliced(offset, qMin(n, bytes.size() - offset)).toByteArray();
    };
    return readTag(read, bytes.size());
}

} // namespace kelvaro
