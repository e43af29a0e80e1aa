#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kelvaro {

// Checked random-access reads from one file. Every audio reader goes through this class, so it
// never reads or allocates past the end of the file, whatever a header claims: short reads come
// back short, reads outside the file come back empty, and the number helpers return nothing
// unless every byte they need is there.
//
// The file is opened once and read with positional reads, so reads neither reopen nor seek and
// a const FileReader is shared by every reader of a track. Tags and stream headers sit at the
// start and the end of audio files, so the first read that falls into the file's first HeadSize
// bytes brings in its first FirstHeadSize bytes, and a read beyond those the rest of HeadSize
// with a second read; likewise the first read of the last bytes (as many as the opener asks for)
// brings them all in, or, where the opener says its readers need less, their last part first and
// the rest when a read reaches before it. A read that needs more than a first part brings the
// whole range at once. Later reads inside either range are served from memory, reads elsewhere
// go to the file.
//
// A FileReader may also hold a file's bytes in memory (fromBytes), which reads the same way.
// The reader is meant for one thread at a time: the cache fills on first use.
class FileReader
{
public:
    static constexpr qint64 HeadSize = 32 * 1024;
    // Most headers end well inside this (an MP3's tag and first frame, FLAC's blocks without
    // their padding, WavPack's and Musepack's headers); Ogg's setup header and big tags go on.
    static constexpr qint64 FirstHeadSize = 8 * 1024;
    // The end tags (ID3v1, Lyrics3, APE) and the last frames an MP3 encoder signs.
    static constexpr qint64 TailSize = 8 * 1024;
    // An MP3's end tags and the block its encoder's signature is looked for in end inside this.
    static constexpr qint64 FirstTailSize = 4 * 1024;
    // libvorbisfile looks for the end of an Ogg stream in 64 KiB steps from the end; the reading
    // of an Ogg file searches that span when its last page does not start in the tail.
    static constexpr qint64 OggTailSize = 64 * 1024 + 4 * 1024;

    FileReader() = default;
    explicit FileReader(const QString& path, qint64 tailSize = TailSize, qint64 firstTailSize = TailSize);
    // An open reader over bytes in memory; it never touches a file.
    static FileReader fromBytes(QByteArray bytes);
    ~FileReader();

    FileReader(FileReader&& other) noexcept;
    FileReader& operator=(FileReader&& other) noexcept;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Opens a regular file read-only (folders, devices and pipes are refused) and closes any
    // file open before. The size is taken once here. The tail is the last `tailSize` bytes, of
    // which the first read at the end brings the last `firstTailSize`.
    bool open(const QString& path, qint64 tailSize = TailSize, qint64 firstTailSize = TailSize);
    void close();

    bool isOpen() const { return m_fd >= 0 || m_inMemory; }
    // Size in bytes at the moment of opening; 0 when nothing is open.
    qint64 size() const { return m_size; }

    // Up to n bytes from offset: fewer at the end of the file, empty when the offset lies outside
    // the file, is negative, n is not positive or a read fails.
    QByteArray read(qint64 offset, qint64 n) const;
    // The same into a buffer of at least n bytes, for the libraries' read callbacks; returns how
    // many bytes came, 0 where read() gives an empty array.
    qint64 readInto(qint64 offset, char* buffer, qint64 n) const;

    // Up to N bytes from offset, as read() gives them, held on the stack: for the small headers,
    // footers and markers every file has, which read() would allocate for.
    template <qsizetype N>
    struct SmallRead {
        char bytes[N];
        qsizetype size = 0;
        QByteArrayView view() const { return QByteArrayView(bytes, size); }
    };
    template <qsizetype N>
    SmallRead<N> readSmall(qint64 offset, qint64 n = N) const
    {
        SmallRead<N> read;
        read.size = qsizetype(readInto(offset, read.bytes, qMin<qint64>(n, N)));
        return read;
    }

    std::optional<quint8> u8(qint64 offset) const;
    std::optional<quint16> u16le(qint64 offset) const;
    std::optional<quint32> u32le(qint64 offset) const;
    std::optional<quint64> u64le(qint64 offset) const;
    std::optional<quint16> u16be(qint64 offset) const;
    std::optional<quint32> u24be(qint64 offset) const;
    std::optional<quint32> u32be(qint64 offset) const;

    // The same numbers decoded from a buffer a reader already holds.
    static std::optional<quint8> u8(QByteArrayView data, qsizetype offset);
    static std::optional<quint16> u16le(QByteArrayView data, qsizetype offset);
    static std::optional<quint32> u32le(QByteArrayView data, qsizetype offset);
    static std::optional<quint64> u64le(QByteArrayView data, qsizetype offset);
    static std::optional<quint16> u16be(QByteArrayView data, qsizetype offset);
    static std::optional<quint32> u24be(QByteArrayView data, qsizetype offset);
    static std::optional<quint32> u32be(QByteArrayView data, qsizetype offset);

    // Where the last `marker` wholly inside `data` starts, at `from` or before; -1 when none.
    // Signatures in tails and ancillary data are looked for backwards at memory speed.
    static qsizetype lastIndexOf(QByteArrayView data, QByteArrayView marker, qsizetype from);

private:
    // A part of the file kept in memory: `bytes` holds the file from `base`, of which the part
    // from `from` to `to` has been read. It grows at one end only (the head forwards, the tail
    // backwards), so that part stays whole.
    struct Range {
        QByteArray bytes;
        qint64 base = 0;
        qint64 from = 0;
        qint64 to = 0;
        bool failed = false; // a read of it failed: reads go to the file from then on
    };

    // Takes on a descriptor just opened: keeps it when it is a regular file.
    bool adopt(int fd, qint64 tailSize, qint64 firstTailSize);
    // Reads exactly n bytes (n <= 8) into buffer; false when they are not all in the file.
    bool readExact(qint64 offset, char* buffer, qint64 n) const;
    // Where the n bytes at offset lie in memory, filling the head or tail range on first use;
    // nullptr when they are not wholly inside either (or the range could not be read).
    const char* cached(qint64 offset, qint64 n) const;
    // The same for one range covering the file from `base` to `end`, first read from `fillFrom`
    // to `fillTo` where it holds less.
    const char* inRange(Range& range, qint64 base, qint64 end, qint64 fillFrom, qint64 fillTo, qint64 offset,
                        qint64 n) const;
    const char* inHead(qint64 offset, qint64 n) const;
    const char* inTail(qint64 offset, qint64 n) const;
    template<typename T, int width, bool bigEndian>
    std::optional<T> number(qint64 offset) const;

    int m_fd = -1;
    qint64 m_size = 0;
    bool m_inMemory = false;
    qint64 m_tailSize = TailSize;
    qint64 m_firstTailSize = TailSize;
    mutable Range m_head;
    mutable Range m_tail;
};

// Fields of a header already read into a buffer, where a field the buffer does not reach counts
// as 0 (a short header leaves the fields it lacks at 0).
inline quint8 U8OrZero(QByteArrayView data, qsizetype offset) { return FileReader::u8(data, offset).value_or(0); }
inline quint16 U16leOrZero(QByteArrayView data, qsizetype offset) { return FileReader::u16le(data, offset).value_or(0); }
inline quint32 U32leOrZero(QByteArrayView data, qsizetype offset) { return FileReader::u32le(data, offset).value_or(0); }

} // namespace kelvaro
