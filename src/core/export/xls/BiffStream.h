#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

namespace kelvaro {

// The payload of one BIFF record, little-endian as every BIFF field.
class BiffData
{
public:
    BiffData& u8(quint32 value);
    BiffData& u16(quint32 value);
    BiffData& u32(quint32 value);
    BiffData& f64(double value);
    BiffData& zeros(qsizetype count);
    BiffData& raw(QByteArrayView bytes);
    // Characters as Latin-1 bytes or as UTF-16LE, without length or flag byte.
    BiffData& chars(QStringView text, bool wide);

    qsizetype size() const { return m_bytes.size(); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// True when every character fits into one byte, so a BIFF string may be stored "compressed".
bool FitsLatin1(QStringView text);

// A BIFF8 record stream: 2-byte type, 2-byte length, payload. No record may carry more than
// 8224 bytes; what goes beyond follows in CONTINUE records.
class BiffStream
{
public:
    static constexpr qsizetype MaxRecordData = 8224;
    static constexpr quint16 ContinueRecord = 0x003C;

    // The payload split into CONTINUE records where it is too long. Records with their own
    // continuation rules (shared strings, text objects) build each piece and call this with
    // pieces that fit.
    void record(quint16 type, QByteArrayView data);
    void record(quint16 type, const BiffData& data) { record(type, QByteArrayView(data.bytes())); }

    // Overwrites 4 bytes at `offset`, for a stream position known only later.
    void patchU32(qsizetype offset, quint32 value);
    void append(const BiffStream& other) { m_bytes.append(other.m_bytes); }

    qsizetype size() const { return m_bytes.size(); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace kelvaro
