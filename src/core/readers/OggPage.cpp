#include "readers/OggPage.h"

#include "io/FileReader.h"

#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

quint32 crcByTables(quint32 crc, const quint8* bytes, qsizetype size)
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

#if defined(__x86_64__)
// The remainder of x^n by the polynomial, for the folding constants.
constexpr quint64 powerOfXModPolynomial(int n)
{
    quint64 r = 1;
    for (int i = 0; i < n; ++i) {
        r <<= 1;
        if (r & (quint64(1) << 32))
            r ^= (quint64(1) << 32) | 0x04C11DB7u;
    }
    return r;
}

// Pages run to some kilobytes, so long runs are folded 16 bytes at a time with carry-less
// multiplication. The CRC is not reflected: bytes taken big-endian are the polynomial's
// coefficients from the top, so a 128-bit block X of the message, followed by 128 more bits,
// contributes X·x^128 = X_hi·x^192 + X_lo·x^128, which two multiplications by those powers
// (reduced mod the polynomial) bring down to 96 bits. What is left after the last whole block,
// a value of 128 bits with the same remainder as the blocks so far, goes through the tables
// with the bytes after it. The CRC carried in is the same as these bytes XORed into the first
// four bytes of the run.
#define KELVARO_FOLDING __attribute__((target("pclmul,ssse3")))

// The 16 bytes at `at` as one 128-bit number, the first byte on top.
KELVARO_FOLDING __m128i loadBigEndian(const quint8* at, __m128i reverse)
{
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), reverse);
}

KELVARO_FOLDING quint32 crcByFolding(quint32 crc, const quint8* bytes, qsizetype size)
{
    const __m128i reverse = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i powers = _mm_set_epi64x(qint64(powerOfXModPolynomial(192)), qint64(powerOfXModPolynomial(128)));
    __m128i folded = _mm_xor_si128(loadBigEndian(bytes, reverse), _mm_set_epi32(int(crc), 0, 0, 0));
    for (bytes += 16, size -= 16; size >= 16; bytes += 16, size -= 16) {
        const __m128i high = _mm_clmulepi64_si128(folded, powers, 0x11);
        const __m128i low = _mm_clmulepi64_si128(folded, powers, 0x00);
        folded = _mm_xor_si128(_mm_xor_si128(high, low), loadBigEndian(bytes, reverse));
    }
    alignas(16) quint8 remainder[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(remainder), _mm_shuffle_epi8(folded, reverse));
    return crcByTables(crcByTables(0, remainder, 16), bytes, size);
}

#endif

quint32 crcUpdate(quint32 crc, const quint8* bytes, qsizetype size)
{
#if defined(__x86_64__)
    static const bool folding = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("ssse3");
    // Below some blocks the tables are as quick.
    if (folding && size >= 64)
        return crcByFolding(crc, bytes, size);
#endif
    return crcByTables(crc, bytes, size);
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
    result.packets.reserve(segments); // no more packets than segments: one list, not regrown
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
