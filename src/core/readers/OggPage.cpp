#include "readers/OggPage.h"

#include "io/FileReader.h"

#include <array>

namespace kelvaro {

namespace {

constexpr qsizetype CrcField = 22;
constexpr qsizetype SegmentCountField = 26;

// Tables for eight bytes at a time: Tables[k][v] is the remainder of byte v followed by k zero
// bytes. Pages are checked whole, and a byte at a time costs more than the rest of the read.
using CrcTables = std::array<std::array<quint32, 256>, 8>;
constexpr CrcTables Tables = [] {
    CrcTables tables {};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 crc = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        tables[0][i] = crc;
    }
    for (size_t k = 1; k < tables.size(); ++k) {
        for (quint32 i = 0; i < 256; ++i)
            tables[k][i] = (tables[k - 1][i] << 8) ^ tables[0][tables[k - 1][i] >> 24];
    }
    return tables;
}();

quint32 crcUpdate(quint32 crc, const quint8* bytes, qsizetype size)
{
    for (; size >= 8; bytes += 8, size -= 8) {
        const quint32 x = crc ^ (quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | bytes[3]);
        crc = Tables[7][x >> 24] ^ Tables[6][(x >> 16) & 0xFF] ^ Tables[5][(x >> 8) & 0xFF] ^ Tables[4][x & 0xFF]
            ^ Tables[3][bytes[4]] ^ Tables[2][bytes[5]] ^ Tables[1][bytes[6]] ^ Tables[0][bytes[7]];
    }
    for (; size > 0; ++bytes, --size)
        crc = (crc << 8) ^ Tables[0][(crc >> 24) ^ *bytes];
    return crc;
}

} // namespace

quint32 OggPageCrc(QByteArrayView page)
{
    const auto* bytes = reinterpret_cast<const quint8*>(page.data());
    if (page.size() < CrcField + 4)
        return crcUpdate(0, bytes, page.size());
    constexpr quint8 Zero[4] = {};
    quint32 crc = crcUpdate(0, bytes, CrcField);
    crc = crcUpdate(crc, Zero, 4);
    return crcUpdate(crc, bytes + CrcField + 4, page.size() - CrcField - 4);
}

qsizetype OggPage::ClaimedSize(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || bytes.size() - at < HeaderSize)
        return 0;
    const int segments = quint8(bytes[at + SegmentCountField]);
    if (bytes.size() - at < HeaderSize + segments)
        return 0;
    qsizetype size = HeaderSize + segments;
    for (int i = 0; i < segments; ++i)
        size += quint8(bytes[at + HeaderSize + i]);
    return size;
}

std::optional<OggPage> OggPage::Parse(QByteArrayView bytes, qsizetype at)
{
    const qsizetype size = ClaimedSize(bytes, at);
    if (size == 0 || bytes.size() - at < size)
        return std::nullopt;
    const QByteArrayView page = bytes.sliced(at, size);
    if (page.first(4) != "OggS" || page[4] != 0)
        return std::nullopt;
    if (OggPageCrc(page) != FileReader::u32le(page, CrcField))
        return std::nullopt;

    OggPage result;
    result.size = size;
    result.flags = quint8(page[5]);
    result.granule = qint64(*FileReader::u64le(page, 6));
    result.serial = *FileReader::u32le(page, 14);
    result.sequence = *FileReader::u32le(page, 18);
    const int segments = quint8(page[SegmentCountField]);
    qsizetype start = HeaderSize + segments;
    qsizetype end = start;
    for (int i = 0; i < segments; ++i) {
        const int lacing = quint8(page[HeaderSize + i]);
        end += lacing;
        if (lacing < 255) {
            result.packets.append(page.sliced(start, end - start));
            start = end;
        }
    }
    if (segments > 0 && quint8(page[HeaderSize + segments - 1]) == 255) {
        result.packets.append(page.sliced(start, end - start));
        result.lastPacketOpen = true;
    }
    return result;
}

} // namespace kelvaro
