#include "readers/FLACFrames.h"

#include <QtGlobal>

#include <cstring>

namespace kelvaro {

namespace {

// The longest frame header: sync and codes (4), a 7-byte coded sample number, a 16-bit block
// size, a 16-bit sample rate and the CRC-8.
constexpr qsizetype MaxFrameHeaderSize = 16;

struct FrameHeader {
    qint64 number = 0;      // frame number (fixed block size) or first sample (variable)
    bool variable = false;
    qint64 blockSize = 0;
};

quint8 byteAt(QByteArrayView data, qsizetype i)
{
    return quint8(data[i]);
}

// CRC-8 of the frame header, polynomial x^8 + x^2 + x + 1, starting from 0.
quint8 crc8(QByteArrayView data)
{
    quint8 crc = 0;
    for (char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? quint8((crc << 1) ^ 0x07) : quint8(crc << 1);
    }
    return crc;
}

// The frame or sample number, coded like UTF-8 but up to 36 bits in 7 bytes.
std::optional<qint64> codedNumber(QByteArrayView data, qsizetype& at)
{
    if (at >= data.size())
        return std::nullopt;
    const quint8 first = byteAt(data, at++);
    int extra = 0;
    qint64 value = 0;
    if (first < 0x80) {
        value = first;
    } else if (first >= 0xC0 && first < 0xFE) {
        quint8 mask = 0x20;
        extra = 1;
        while (first & mask) {
            mask >>= 1;
            ++extra;
        }
        value = first & (mask - 1);
    } else if (first == 0xFE) {
        extra = 6;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < extra; ++i) {
        if (at >= data.size() || (byteAt(data, at) & 0xC0) != 0x80)
            return std::nullopt;
        value = value << 6 | (byteAt(data, at++) & 0x3F);
    }
    return value;
}

std::optional<FrameHeader> frameHeaderAt(QByteArrayView data, qsizetype start)
{
    const QByteArrayView h = data.sliced(start, qMin(MaxFrameHeaderSize, data.size() - start));
    if (h.size() < 6 || byteAt(h, 0) != 0xFF || (byteAt(h, 1) & 0xFE) != 0xF8)
        return std::nullopt;
    const int blockCode = byteAt(h, 2) >> 4;
    const int rateCode = byteAt(h, 2) & 0x0F;
    const int channelCode = byteAt(h, 3) >> 4;
    const int sizeCode = (byteAt(h, 3) >> 1) & 0x07;
    // Reserved codes never stand in a real header.
    if (blockCode == 0 || rateCode == 15 || channelCode > 10 || sizeCode == 3 || (byteAt(h, 3) & 1))
        return std::nullopt;

    FrameHeader frame;
    frame.variable = byteAt(h, 1) & 1;
    qsizetype at = 4;
    const std::optional<qint64> number = codedNumber(h, at);
    if (!number)
        return std::nullopt;
    frame.number = *number;
    if (blockCode == 1) {
        frame.blockSize = 192;
    } else if (blockCode <= 5) {
        frame.blockSize = 576 << (blockCode - 2);
    } else if (blockCode == 6 || blockCode == 7) {
        const int width = blockCode == 6 ? 1 : 2;
        if (at + width > h.size())
            return std::nullopt;
        frame.blockSize = (width == 1 ? byteAt(h, at) : byteAt(h, at) << 8 | byteAt(h, at + 1)) + 1;
        at += width;
    } else {
        frame.blockSize = 256 << (blockCode - 8);
    }
    at += rateCode == 12 ? 1 : (rateCode == 13 || rateCode == 14) ? 2 : 0;
    if (at >= h.size() || crc8(h.first(at)) != byteAt(h, at))
        return std::nullopt;
    return frame;
}

} // namespace

std::optional<qint64> LastFrameEndSample(QByteArrayView tail, int nominalBlockSize, qint64 totalSamples)
{
    // Frames run to kilobytes: the bytes between syncs are skipped at memory speed.
    for (qsizetype start = tail.size() - 2; start >= 0; --start) {
        const void* sync = memrchr(tail.data(), 0xFF, size_t(start + 1));
        if (!sync)
            break;
        start = static_cast<const char*>(sync) - tail.data();
        const std::optional<FrameHeader> frame = frameHeaderAt(tail, start);
        if (!frame)
            continue;
        const qint64 first = frame->variable ? frame->number : frame->number * nominalBlockSize;
        const qint64 end = first + frame->blockSize;
        // The last frame of a fixed-blocksize stream may be shorter than its block size says.
        if (first < totalSamples && (end <= totalSamples || !frame->variable))
            return qMin(end, totalSamples);
    }
    return std::nullopt;
}

} // namespace kelvaro
