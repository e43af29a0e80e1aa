#pragma once

#include "io/FileReader.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace kelvaro {

// What the scan takes from an Ogg Vorbis file: the first stream's identification header, its
// comments as written ("NAME=value", not yet decoded), and the length in samples as
// libvorbisfile's ov_pcm_total(-1) gives it.
struct VorbisStream {
    int channels = 0;
    int sampleRate = 0;
    int upperBitrate = 0;
    int nominalBitrate = 0;
    int lowerBitrate = 0;
    qint64 samples = 0; // negative when the library cannot tell
    QList<QByteArray> comments;

    friend bool operator==(const VorbisStream&, const VorbisStream&) = default;
};

// The stream when libvorbisfile accepts the file as Ogg Vorbis, nothing otherwise.
std::optional<VorbisStream> ReadVorbisStream(const FileReader& file);

// The same answer in two ways. The library decodes the whole setup header of every file, its
// codebooks most of all, which costs more than everything else a scan does with the file. Files
// of one encoder at one setting share that header, so the quick way reads the pages itself,
// gives the headers to libvorbis only as far as they differ per file, and asks the library's
// verdict on a setup header once per distinct header. It answers only for the plain layout every
// encoder writes (one stream; headers ending a page; consecutive, intact pages; the last page
// ending the file) and leaves anything else, damaged and chained files among them, to the
// library: nothing from it means "ask the library", never "not Vorbis".
std::optional<VorbisStream> ReadVorbisStreamQuickly(const FileReader& file);
std::optional<VorbisStream> ReadVorbisStreamThroughLibrary(const FileReader& file);

// The comments of a comment header packet (type 3), read as libvorbis reads them for a stream
// whose identification header came first; nothing where libvorbis refuses the packet. The
// library reads it a byte at a time and allocates every comment twice.
std::optional<QList<QByteArray>> VorbisComments(QByteArrayView packet);

} // namespace kelvaro
