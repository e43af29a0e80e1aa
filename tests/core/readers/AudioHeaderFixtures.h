#pragma once

// Builders of stream headers, for the reader tests and the scans over byte-built files: Monkey's
// Audio and Musepack stream version 7, which no encoder here writes, and WavPack 4 blocks, whose
// fields the real encoder does not let a test choose. The defaults of each builder make a
// plausible stream; a test changes only what its case is about.

#include "TagFixtures.h"

#include <QByteArray>
#include <QList>

namespace kelvaro::test {

inline QByteArray le16(quint16 v)
{
    return test::bytes({char(v), char(v >> 8)});
}

// Monkey's Audio: the flat header of encoders before 3.98. The defaults: 3.97 at "Normal", 16-bit stereo
// 44100 Hz, one full frame of 294912 blocks and a last one of 146088: 441000 samples, 10 s.
struct OldHeader {
    quint16 version = 3970;
    quint16 level = 2000;
    quint16 flags = 0;
    quint16 channels = 2;
    quint32 sampleRate = 44100;
    quint32 totalFrames = 2;
    quint32 finalFrameBlocks = 146088;
    quint32 peakLevel = 0;
};

inline QByteArray oldHeader(const OldHeader& h)
{
    return "MAC " + le16(h.version) + le16(h.level) + le16(h.flags) + le16(h.channels) + le32(h.sampleRate) + le32(44)
        + le32(0) + le32(h.totalFrames) + le32(h.finalFrameBlocks) + le32(h.peakLevel);
}

// Descriptor and header of 3.98 and later. The defaults: 3.99 at "Extra High", 24-bit mono
// 96000 Hz, 73728 blocks a frame, 3 frames with 1000 blocks in the last: 148456 samples.
struct NewHeader {
    quint16 version = 3990;
    quint32 descriptorBytes = 52;
    quint32 headerBytes = 24;
    quint16 level = 4000;
    quint16 flags = 0;
    quint32 blocksPerFrame = 73728;
    quint32 finalFrameBlocks = 1000;
    quint32 totalFrames = 3;
    quint16 bits = 24;
    quint16 channels = 1;
    quint32 sampleRate = 96000;
    // Where each frame starts, counted from "MAC "; written after the header.
    QList<quint32> seekTable {};
};

inline QByteArray newHeader(const NewHeader& h)
{
    QByteArray descriptor = "MAC " + le16(h.version) + le16(0) + le32(h.descriptorBytes) + le32(h.headerBytes)
        + le32(quint32(h.seekTable.size() * 4)) + le32(0) + le32(1000) + le32(0) + le32(0) + QByteArray(16, '\x5A');
    descriptor += QByteArray(qMax(0, int(h.descriptorBytes) - int(descriptor.size())), '\0');
    const QByteArray header = le16(h.level) + le16(h.flags) + le32(h.blocksPerFrame) + le32(h.finalFrameBlocks)
        + le32(h.totalFrames) + le16(h.bits) + le16(h.channels) + le32(h.sampleRate);
    QByteArray seekTable;
    for (quint32 offset : h.seekTable)
        seekTable += le32(offset);
    return descriptor + header + seekTable;
}

// Musepack: the fixed 32-byte header of stream version 7 ("MP+" and 0x07, or 0x17 for 7.1). The defaults:
// 441 frames at 44100 Hz (11.52 s), joint stereo, profile "Standard", encoder 1.15 alpha.
struct Sv7Header {
    quint8 versionByte = 0x07;
    quint32 frames = 441;
    quint8 byte10 = 0xA0; // profile in the upper four bits, sample-rate index in the lower two
    bool midSide = true;
    quint8 encoder = 115;
};

inline QByteArray sv7Header(const Sv7Header& h)
{
    QByteArray header = "MP+" + QByteArray(1, char(h.versionByte)) + le32(h.frames) + QByteArray(24, '\0');
    header[10] = char(h.byte10);
    header[11] = char(h.midSide ? 0x40 : 0);
    header[27] = char(h.encoder);
    return header;
}

// WavPack: the flags of a version 4 block header hold bytes per sample − 1 in bits 0-1, mono
// 0x4, hybrid 0x8 and the sample-rate index in bits 23-27.
inline constexpr quint32 rateIndex(quint32 index)
{
    return index << 23;
}

// The block header's defaults: 16-bit stereo at 44100 Hz (index 9), lossless, 441000 samples
// (10 s).
struct Block {
    quint16 version = 0x410;
    quint32 totalSamples = 441000;
    quint32 flags = 1 | rateIndex(9);
};

inline QByteArray blockHeader(const Block& b)
{
    return "wvpk" + le32(100000) + le16(b.version) + test::bytes({0, 0}) + le32(b.totalSamples) + le32(0) + le32(22050)
        + le32(b.flags) + le32(0xCAFEF00D);
}

} // namespace kelvaro::test
