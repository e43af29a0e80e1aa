#include "readers/WMAfile.h"

#include "io/FileReader.h"
#include "readers/ReaderText.h"

#include <QByteArray>
#include <QUuid>

#include <algorithm>

namespace kelvaro {

namespace {

// A GUID as ASF stores it: the first three groups little-endian, the last eight bytes as they
// are written, which is the memory layout of a Windows GUID.
QByteArray asfGuid(const char* text)
{
    const QUuid id {QLatin1String(text)};
    QByteArray bytes;
    auto littleEndian = [&bytes](quint32 value, int width) {
        for (int i = 0; i < width; ++i)
            bytes += char(value >> (8 * i));
    };
    littleEndian(id.data1, 4);
    littleEndian(id.data2, 2);
    littleEndian(id.data3, 2);
    bytes += QByteArray(reinterpret_cast<const char*>(id.data4), 8);
    return bytes;
}

const QByteArray HeaderObject = asfGuid("75B22630-668E-11CF-A6D9-00AA0062CE6C");
const QByteArray FilePropertiesObject = asfGuid("8CABDCA1-A947-11CF-8EE4-00C00C205365");
const QByteArray StreamPropertiesObject = asfGuid("B7DC0791-A9B7-11CF-8EE6-00C00C205365");
const QByteArray ContentDescriptionObject = asfGuid("75B22633-668E-11CF-A6D9-00AA0062CE6C");
const QByteArray ExtendedContentDescriptionObject = asfGuid("D2D0A440-E307-11D2-97F0-00A0C95EA850");

constexpr qint64 GuidSize = 16;
constexpr qint64 ObjectHeaderSize = 24; // GUID and 64-bit size
// The first header object follows the GUID, size, object count and two reserved bytes.
constexpr qint64 FirstObjectOffset = 30;
// Offsets within their objects.
constexpr qint64 MaximumBitrateOffset = 100;   // File Properties
constexpr qint64 WaveFormatOffset = 80;        // Stream Properties: channels, rate, byte rate
constexpr qint64 DescriptionOffset = 24;       // both Content Description objects
// A text keeps its first 250 characters; the rest is skipped.
constexpr qint64 MaxTextCharacters = 250;
constexpr quint16 UnicodeValue = 0;
constexpr quint16 DwordValue = 3;

// Reads the numbers and texts of the objects one after another from a position, and fails
// for good as soon as anything it needs lies outside the file.
class ObjectCursor {
public:
    ObjectCursor(const FileReader& file, qint64 pos) : m_file(file), m_pos(pos) {}

    bool ok() const { return m_ok; }

    quint16 u16()
    {
        const auto v = m_ok ? m_file.u16le(m_pos) : std::nullopt;
        return advance(v, 2);
    }

    quint32 u32()
    {
        const auto v = m_ok ? m_file.u32le(m_pos) : std::nullopt;
        return advance(v, 4);
    }

    // A UTF-16 text of `bytes` bytes; the whole of it must lie inside the file.
    QString text(quint16 bytes)
    {
        if (!m_ok || m_pos + bytes > m_file.size()) {
            m_ok = false;
            return QString();
        }
        const qint64 characters = std::min<qint64>(bytes / 2, MaxTextCharacters);
        const QByteArray raw = m_file.read(m_pos, characters * 2);
        QString out(characters, Qt::Uninitialized);
        for (qint64 i = 0; i < characters; ++i)
            out[i] = QChar(*FileReader::u16le(raw, 2 * i));
        m_pos += bytes;
        return out;
    }

    void skip(quint16 bytes) { m_pos += bytes; }

private:
    template <typename T>
    T advance(const std::optional<T>& v, int width)
    {
        m_ok = m_ok && v.has_value();
        m_pos += width;
        return v.value_or(0);
    }

    const FileReader& m_file;
    qint64 m_pos;
    bool m_ok = true;
};

} // namespace

struct TWMAfile::HeaderValues {
    quint32 maximumBitrate = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 bytesPerSecond = 0;
    QString title, artist, album, track, year, genre, comment;
    // "WM/TrackNumber", the 1-based number current taggers write instead of "WM/Track".
    QString trackNumber;
};

TWMAfile::TWMAfile()
{
    Reset();
}

void TWMAfile::Reset()
{
    FValid = false;
    FFileSize = 0;
    FChannelModeId = 0;
    FSampleRate = 0;
    FDuration = 0;
    FBitrate = 0;
    FTitle.clear();
    FArtist.clear();
    FAlbum.clear();
    FYear.clear();
    FGenre.clear();
    FComment.clear();
    FTrack = 0;
}

bool TWMAfile::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TWMAfile::Load(const FileReader& file)
{
    Reset();
    if (!file.isOpen())
        return false;
    HeaderValues values;
    if (!readHeaderObjects(file, values))
        return false;
    FFileSize = file.size();
    takeValues(values);
    return true;
}

bool TWMAfile::readHeaderObjects(const FileReader& file, HeaderValues& values)
{
    const QByteArray guid = file.read(0, GuidSize);
    if (guid.size() < GuidSize)
        return false;
    if (guid != HeaderObject)
        return true;
    const auto count = file.u32le(ObjectHeaderSize);
    if (!count)
        return false;

    qint64 pos = FirstObjectOffset;
    for (quint32 i = 0; i < *count; ++i) {
        const qint64 start = pos;
        const QByteArray id = file.read(start, GuidSize);
        // Only the low 32 bits of the 64-bit size count. An object too small for its own
        // header would have the walk read it again and again; one that runs past the end of
        // the file is damaged.
        const auto size = file.u32le(start + GuidSize);
        if (id.size() < GuidSize || !size || *size < ObjectHeaderSize || start + *size > file.size())
            return false;

        if (id == FilePropertiesObject) {
            ObjectCursor c(file, start + MaximumBitrateOffset);
            values.maximumBitrate = c.u32();
            if (!c.ok())
                return false;
        } else if (id == StreamPropertiesObject) {
            ObjectCursor c(file, start + WaveFormatOffset);
            values.channels = c.u16();
            values.sampleRate = c.u32();
            values.bytesPerSecond = c.u32();
            if (!c.ok())
                return false;
        } else if (id == ContentDescriptionObject) {
            ObjectCursor c(file, start + DescriptionOffset);
            quint16 lengths[5];
            for (quint16& length : lengths)
                length = c.u16();
            // Title, author, copyright, description, rating; copyright and rating are dropped.
            values.title = c.text(lengths[0]);
            values.artist = c.text(lengths[1]);
            c.skip(lengths[2]);
            values.comment = c.text(lengths[3]);
            if (!c.ok())
                return false;
        } else if (id == ExtendedContentDescriptionObject) {
            ObjectCursor c(file, start + DescriptionOffset);
            const quint16 descriptors = c.u16();
            for (quint16 d = 0; d < descriptors && c.ok(); ++d) {
                const QString name = TrimControlAndBlank(c.text(c.u16())).toUpper();
                const quint16 type = c.u16();
                const quint16 length = c.u16();
                // Some taggers write the track number as a 32-bit integer.
                if (type == DwordValue && length == 4 && name == u"WM/TRACKNUMBER") {
                    values.trackNumber = QString::number(c.u32());
                    continue;
                }
                if (type != UnicodeValue) {
                    c.skip(length);
                    continue;
                }
                const QString value = c.text(length);
                // Later values replace earlier ones, also those of Content Description.
                if (name == u"WM/TITLE")
                    values.title = value;
                else if (name == u"WM/AUTHOR")
                    values.artist = value;
                else if (name == u"WM/ALBUMTITLE")
                    values.album = value;
                else if (name == u"WM/TRACK")
                    values.track = value;
                else if (name == u"WM/TRACKNUMBER")
                    values.trackNumber = value;
                else if (name == u"WM/YEAR")
                    values.year = value;
                else if (name == u"WM/GENRE")
                    values.genre = value;
                else if (name == u"WM/DESCRIPTION")
                    values.comment = value;
            }
            if (!c.ok())
                return false;
        }
        pos = start + *size;
    }
    return true;
}

void TWMAfile::takeValues(const HeaderValues& v)
{
    FTitle = TrimControlAndBlank(v.title);
    FArtist = TrimControlAndBlank(v.artist);
    FAlbum = TrimControlAndBlank(v.album);
    FYear = TrimControlAndBlank(v.year);
    FGenre = TrimControlAndBlank(v.genre);
    FComment = TrimControlAndBlank(v.comment);
    bool number = false;
    const QString& trackText = v.track.isEmpty() ? v.trackNumber : v.track;
    const int track = TrimControlAndBlank(trackText).toInt(&number);
    FTrack = number ? track : 0;

    // The ranges of WMA audio: a video stream or a surround track falls outside them.
    FValid = v.maximumBitrate > 0 && v.maximumBitrate < 320000 && (v.channels == 1 || v.channels == 2)
        && v.sampleRate >= 8000 && v.sampleRate <= 96000 && v.bytesPerSecond > 0 && v.bytesPerSecond < 40000;
    if (!FValid)
        return;
    FChannelModeId = v.channels;
    FSampleRate = int(v.sampleRate);
    FDuration = double(FFileSize) * 8 / v.maximumBitrate;
    FBitrate = int(v.bytesPerSecond * 8 / 1000);
}

QString TWMAfile::ChannelModeText() const
{
    switch (FChannelModeId) {
    case 1:
        return QStringLiteral("Mono");
    case 2:
        return QStringLiteral("Stereo");
    default:
        return QStringLiteral("Unknown");
    }
}

} // namespace kelvaro
