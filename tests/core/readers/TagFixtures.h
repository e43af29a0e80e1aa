#pragma once

// Builders of tag bytes for the reader tests: each returns exactly what a tagger would write,
// so a test states only what its case is about.

#include "TestFiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

namespace kelvaro::test {

inline QByteArray bytes(std::initializer_list<char> list)
{
    return QByteArray(list.begin(), qsizetype(list.size()));
}

inline QByteArray be32(quint32 v)
{
    return bytes({char(v >> 24), char(v >> 16), char(v >> 8), char(v)});
}

inline QByteArray le32(quint32 v)
{
    return bytes({char(v), char(v >> 8), char(v >> 16), char(v >> 24)});
}

// The CRC of an Ogg page the slow way, a bit at a time: polynomial 0x04C11DB7, nothing
// reflected, over the bytes as given (a page's own CRC field zeroed by the caller).
inline quint32 bitwiseOggCrc(QByteArrayView page)
{
    quint32 crc = 0;
    for (const char c : page) {
        crc ^= quint32(quint8(c)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

inline QByteArray syncSafe(quint32 v)
{
    return bytes({char((v >> 21) & 0x7F), char((v >> 14) & 0x7F), char((v >> 7) & 0x7F), char(v & 0x7F)});
}

// Frame data in each of the four ID3v2 text encodings, encoding byte first.
inline QByteArray latin1Text(const QByteArray& bytes)
{
    return QByteArray(1, '\0') + bytes;
}

inline QByteArray utf16Bytes(const QString& text, bool bigEndian)
{
    QByteArray out;
    for (const QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out += bigEndian ? bytes({hi, lo}) : bytes({lo, hi});
    }
    return out;
}

inline QByteArray utf16Text(const QString& text)
{
    return QByteArray("\x01\xFF\xFE", 3) + utf16Bytes(text, false);
}

inline QByteArray utf16beText(const QString& text)
{
    return QByteArray(1, '\x02') + utf16Bytes(text, true);
}

inline QByteArray utf8Text(const QString& text)
{
    return QByteArray(1, '\x03') + text.toUtf8();
}

// A frame of the given tag version: 2 has 3-letter ids and 3-byte sizes; 4 has sync-safe sizes.
inline QByteArray id3v2Frame(int version, const QByteArray& id, const QByteArray& data, quint16 flags = 0)
{
    if (version == 2)
        return id + be32(quint32(data.size())).mid(1) + data;
    const QByteArray size = version == 4 ? syncSafe(quint32(data.size())) : be32(quint32(data.size()));
    return id + size + bytes({char(flags >> 8), char(flags)}) + data;
}

// A tag whose header size covers the frames and the padding.
inline QByteArray id3v2Tag(int version, const QByteArray& frames, quint8 flags = 0, int padding = 0)
{
    return QByteArray("ID3") + char(version) + '\0' + char(flags) + syncSafe(quint32(frames.size() + padding)) + frames
        + QByteArray(padding, '\0');
}

inline QByteArray field(const QByteArray& text, int width)
{
    return text.left(width) + QByteArray(qMax(0, width - int(text.size())), '\0');
}

// ID3v1.0 with a 30-byte comment; tests set bytes 125 and 126 themselves for 1.1.
inline QByteArray id3v1Tag(const QByteArray& title, const QByteArray& artist = {}, const QByteArray& album = {},
                           const QByteArray& year = {}, const QByteArray& comment = {}, quint8 genre = 255)
{
    return "TAG" + field(title, 30) + field(artist, 30) + field(album, 30) + field(year, 4) + field(comment, 30)
        + char(genre);
}

using Fields = QList<QPair<QByteArray, QByteArray>>;

// A Lyrics3 v2 block: start marker, fields with five-digit lengths, six-digit size, end marker.
inline QByteArray lyrics3Block(const Fields& fields)
{
    QByteArray block = "LYRICSBEGIN";
    for (const auto& [id, value] : fields)
        block += id + QByteArray::number(value.size()).rightJustified(5, '0') + value;
    return block + QByteArray::number(block.size()).rightJustified(6, '0') + "LYRICS200";
}

// APE v2 items and footer (no header); the footer's count and size can be overridden to
// make a damaged tag.
inline QByteArray apeTag(const Fields& items, qint64 count = -1, qint64 size = -1)
{
    QByteArray tag;
    for (const auto& [name, value] : items)
        tag += le32(quint32(value.size())) + le32(0) + name + '\0' + value;
    const quint32 tagSize = size >= 0 ? quint32(size) : quint32(tag.size() + 32);
    return tag + "APETAGEX" + le32(2000) + le32(tagSize) + le32(count >= 0 ? quint32(count) : quint32(items.size()))
        + le32(0) + QByteArray(8, '\0');
}

// MPEG-1 Layer III frames of silence, 128 kbit/s at 44100 Hz: what the taggers need to see
// to accept a file as MP3.
inline QByteArray mpegFrames(int count)
{
    return QByteArray("\xFF\xFB\x90\x00", 4).append(QByteArray(413, '\0')).repeated(count);
}

// Files in a folder that lives as long as the test.
class Scratch {
public:
    QString file(const QByteArray& bytes, const QString& name = QStringLiteral("track.mp3"))
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace kelvaro::test
