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
// a const FileReader may be shared between readers of the same track.
class FileReader
{
public:
    FileReader() = default;
    explicit FileReader(const QString& path);
    ~FileReader();

    FileReader(FileReader&& other) noexcept;
    FileReader& operator=(FileReader&& other) noexcept;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Opens a regular file read-only (folders, devices and pipes are refused) and closes any
    // file open before. The size is taken once here.
    bool open(const QString& path);
    void close();

    bool isOpen() const { return m_fd >= 0; }
    // Size in bytes at the moment of opening; 0 when nothing is open.
    qint64 size() const { return m_size; }

    // Up to n bytes from offset: fewer at the end of the file, empty when the offset lies outside
    // the file, is negative, n is not positive or a read fails.
    QByteArray read(qint64 offset, qint64 n) const;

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

private:
    // Reads exactly n bytes (n <= 8) into buffer; false when they are not all in the file.
    bool readExact(qint64 offset, char* buffer, qint64 n) const;
    template<typename T, int width, bool bigEndian>
    std::optional<T> number(qint64 offset) const;

    int m_fd = -1;
    qint64 m_size = 0;
};

// Fields of a header already read into a buffer, where a field the buffer does not reach counts
// as 0 (a short header leaves the fields it lacks at 0).
inline quint8 U8OrZero(QByteArrayView data, qsizetype offset) { return FileReader::u8(data, offset).value_or(0); }
inline quint16 U16leOrZero(QByteArrayView data, qsizetype offset) { return FileReader::u16le(data, offset).value_or(0); }
inline quint32 U32leOrZero(QByteArrayView data, qsizetype offset) { return FileReader::u32le(data, offset).value_or(0); }

} // namespace kelvaro
