#pragma once

#include <QByteArrayView>
#include <QList>

#include <optional>

namespace kelvaro {

// One page of an Ogg stream: a 27-byte header, a table of segment lengths ("lacing values"),
// then the body. A packet is a run of segments ending with one shorter than 255 bytes; a page
// whose last segment is 255 bytes long leaves its last packet to the next page, which then
// carries the "continued" flag.
struct OggPage {
    static constexpr int HeaderSize = 27;
    static constexpr quint8 Continued = 1;
    static constexpr quint8 FirstOfStream = 2;
    static constexpr quint8 LastOfStream = 4;

    qsizetype size = 0; // header, segment table and body
    quint8 flags = 0;
    qint64 granule = -1; // -1: no packet ends on this page
    quint32 serial = 0;
    quint32 sequence = 0;
    QList<QByteArrayView> packets; // the packet pieces of the body, in order
    bool lastPacketOpen = false;   // the last piece goes on on the next page

    // The page that starts at `at` of `bytes`, when all of it is there, its version is 0 and
    // its CRC holds; the packet views point into `bytes`.
    static std::optional<OggPage> Parse(QByteArrayView bytes, qsizetype at);

    // How long the page starting at `at` claims to be, once its header and segment table are
    // there; 0 before.
    static qsizetype ClaimedSize(QByteArrayView bytes, qsizetype at);
};

// The page checksum: CRC-32 with polynomial 0x04C11DB7, nothing reflected, initial value 0,
// over the page with its own checksum field taken as zero.
quint32 OggPageCrc(QByteArrayView page);

} // namespace kelvaro
