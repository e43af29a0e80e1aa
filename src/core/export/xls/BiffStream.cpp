/*
 * Serialises BIFF fields little-endian: BiffData appends typed fields to one record's payload, and
 * BiffStream frames finished payloads as records, splitting long ones over CONTINUE records.
 */
#include "export/xls/BiffStream.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace kelvaro {

BiffData& BiffData::u8(quint32 value)
{
    m_bytes.append(char(value & 0xFF));
    return *this;
}

BiffData& BiffData::u16(quint32 value)
{
    char bytes[2];
    qToLittleEndian(quint16(value), bytes);
    m_bytes.append(bytes, 2);
    return *this;
}

BiffData& BiffData::u32(quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 4);
    return *this;
}

BiffData& BiffData::f64(double value)
{
    quint64 bits = 0;
    // memcpy moves the double's bit pattern into an integer without breaking aliasing rules, so it
    // can be byte-swapped like any integer.
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    m_bytes.append(bytes, 8);
    return *this;
}

BiffData& BiffData::zeros(qsizetype count)
{
    m_bytes.append(count, '\0');
    return *this;
}

BiffData& BiffData::raw(QByteArrayView bytes)
{
    m_bytes.append(bytes);
    return *this;
}

BiffData& BiffData::chars(QStringView text, bool wide)
{
    if (wide) {
        for (const QChar c : text)
            u16(c.unicode());
    } else {
        // Only the low byte of each character is kept, so callers check FitsLatin1 before passing
        // wide = false.
        for (const QChar c : text)
            m_bytes.append(char(c.unicode()));
    }
    return *this;
}

bool FitsLatin1(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
}

void BiffStream::record(quint16 type, QByteArrayView data)
{
    qsizetype offset = 0;
    // The do-while writes a header even for an empty payload, as EOF needs; a 10000-byte payload
    // becomes 8224 bytes under `type` and 1776 under CONTINUE.
    do {
        const qsizetype length = std::min(MaxRecordData, data.size() - offset);
        char header[4];
        qToLittleEndian(offset == 0 ? type : ContinueRecord, header);
        qToLittleEndian(quint16(length), header + 2);
        m_bytes.append(header, 4);
        m_bytes.append(data.sliced(offset, length));
        offset += length;
    } while (offset < data.size());
}

void BiffStream::patchU32(qsizetype offset, quint32 value)
{
    // `offset` plus 4 must lie inside the bytes already written.
    qToLittleEndian(value, m_bytes.data() + offset);
}

} // namespace kelvaro
