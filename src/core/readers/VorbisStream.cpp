#include "readers/VorbisStream.h"

#include "readers/OggPage.h"

// The header's ready-made callback sets are for stdio files and would only go unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/codec.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace kelvaro {

namespace {

// The stream's figures out of the library's structure, with its comments.
VorbisStream streamOf(const vorbis_info& info, QList<QByteArray> comments, qint64 samples)
{
    VorbisStream stream;
    stream.channels = info.channels;
    stream.sampleRate = int(info.rate);
    stream.upperBitrate = int(info.bitrate_upper);
    stream.nominalBitrate = int(info.bitrate_nominal);
    stream.lowerBitrate = int(info.bitrate_lower);
    stream.samples = samples;
    stream.comments = std::move(comments);
    return stream;
}

// The comments as the library read them; it has checked every length against the header packet.
QList<QByteArray> commentsOf(const vorbis_comment* comments)
{
    QList<QByteArray> texts;
    for (int i = 0; comments && i < comments->comments; ++i) {
        if (comments->user_comments[i])
            texts.append(QByteArray(comments->user_comments[i], comments->comment_lengths[i]));
    }
    return texts;
}

// ---- The library's way -------------------------------------------------------------------

// The library reads the file through these callbacks, at a position of our own.
struct OggSource {
    const FileReader& file;
    qint64 position = 0;
};

size_t readCallback(void* buffer, size_t size, size_t count, void* dataSource)
{
    auto& s = *static_cast<OggSource*>(dataSource);
    if (size == 0 || count == 0)
        return 0;
    const qint64 got = s.file.readInto(s.position, static_cast<char*>(buffer), qint64(size * count));
    s.position += got;
    // Like fread: the library tells the end of the file from a read error by errno.
    errno = got == 0 && s.position < s.file.size() ? EIO : 0;
    return size_t(got) / size;
}

// Origin 1 is the current position, 2 the end, anything else the start.
int seekCallback(void* dataSource, ogg_int64_t offset, int whence)
{
    auto& s = *static_cast<OggSource*>(dataSource);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = s.position;
    else if (whence == SEEK_END)
        base = s.file.size();
    if (base + offset < 0)
        return -1;
    s.position = base + offset;
    return 0;
}

long tellCallback(void* dataSource)
{
    return long(static_cast<OggSource*>(dataSource)->position);
}

// ov_clear calls this; the file belongs to the caller.
int closeCallback(void*)
{
    return 0;
}

// ov_clear on every way out once ov_test_callbacks has taken the handle. When ov_test_open
// fails the library has cleared the handle already, and clearing it again does nothing.
struct VorbisFileHandle {
    OggVorbis_File file {};
    bool open = false;
    ~VorbisFileHandle()
    {
        if (open)
            ov_clear(&file);
    }
};

// ---- The quick way -----------------------------------------------------------------------

// A packet as libvorbis takes it; the library only reads the bytes.
ogg_packet packetOf(QByteArrayView bytes)
{
    ogg_packet op {};
    op.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    op.bytes = long(bytes.size());
    return op;
}

// A vorbis_info and vorbis_comment that clear themselves.
struct HeaderState {
    vorbis_info info;
    vorbis_comment comments;
    HeaderState()
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comments);
    }
    ~HeaderState()
    {
        vorbis_comment_clear(&comments);
        vorbis_info_clear(&info);
    }
    HeaderState(const HeaderState&) = delete;
    HeaderState& operator=(const HeaderState&) = delete;

    bool take(const QByteArray& packet, bool first)
    {
        ogg_packet op = packetOf(packet);
        op.b_o_s = first ? 1 : 0;
        return vorbis_synthesis_headerin(&info, &comments, &op) == 0;
    }
};

// The library's verdict on each distinct pair of identification and setup headers, kept with
// the decoded setup for telling the block size of audio packets. A scan meets a handful of
// such pairs, one per encoder and setting; a collection of odd files cannot grow it without end.
class SetupCache {
public:
    // The decoded headers, or null when the library rejects them.
    std::shared_ptr<const HeaderState> find(const QByteArray& id, const QByteArray& comment, const QByteArray& setup)
    {
        const QByteArray key = id + setup;
        const std::lock_guard lock(m_mutex);
        if (const auto known = m_entries.find(key); known != m_entries.end())
            return known->second;
        auto state = std::make_shared<HeaderState>();
        // A setup header is read only after an identification and a comment header.
        if (!state->take(id, true) || !state->take(comment, false) || !state->take(setup, false))
            state.reset();
        if (m_entries.size() >= MaxEntries)
            m_entries.clear();
        m_entries.emplace(key, state);
        return state;
    }

private:
    // Keys run to kilobytes and every file's key is looked up: the hash takes the length and the
    // bytes at both ends (the identification header and the end of the setup), the comparison
    // the whole key.
    struct EndsHash {
        size_t operator()(const QByteArray& key) const
        {
            const QByteArrayView bytes(key);
            const qsizetype n = std::min<qsizetype>(bytes.size(), 64);
            return qHashMulti(0, bytes.size(), bytes.first(n), bytes.last(n));
        }
    };

    static constexpr size_t MaxEntries = 64;
    std::mutex m_mutex;
    std::unordered_map<QByteArray, std::shared_ptr<const HeaderState>, EndsHash> m_entries;
};

SetupCache& setupCache()
{
    static SetupCache cache;
    return cache;
}

// Pages of one stream read one after the other from the file's start. Anything but the plain
// layout ends the walk: a page that is cut, fails its CRC, belongs to another stream, skips a
// sequence number or opens a second stream.
class PageWalk {
public:
    explicit PageWalk(const FileReader& file)
        : m_file(file)
    {
    }

    std::optional<OggPage> next()
    {
        const auto read = m_file.readSmall<OggPage::HeaderSize + 255>(m_offset);
        const QByteArrayView head = read.view();
        const qsizetype size = OggPage::ClaimedSize(head, 0);
        if (size == 0)
            return std::nullopt;
        m_bytes = size <= head.size() ? head.toByteArray() : m_file.read(m_offset, size);
        std::optional<OggPage> page = OggPage::Parse(m_bytes, 0);
        if (!page)
            return std::nullopt;
        const bool first = m_offset == 0;
        if (first != bool(page->flags & OggPage::FirstOfStream))
            return std::nullopt;
        // In 64 bits, as libogg counts: after 0xFFFFFFFF no page follows without a gap.
        if (!first && (page->serial != m_serial || qint64(page->sequence) != qint64(m_sequence) + 1))
            return std::nullopt;
        m_serial = page->serial;
        m_sequence = page->sequence;
        m_offset += page->size;
        return page;
    }

    qint64 offset() const { return m_offset; }
    quint32 serial() const { return m_serial; }

private:
    const FileReader& m_file;
    QByteArray m_bytes; // the current page; its packet views point here
    qint64 m_offset = 0;
    quint32 m_serial = 0;
    quint32 m_sequence = 0;
};

// The identification, comment and setup packets, when they fill the first pages exactly:
// the first page holds the identification header alone, and the setup header ends a page.
std::optional<QList<QByteArray>> headerPackets(PageWalk& walk)
{
    QList<QByteArray> packets;
    QByteArray open;
    bool continues = false;
    while (packets.size() < 3) {
        const bool first = walk.offset() == 0;
        const std::optional<OggPage> page = walk.next();
        if (!page || page->packets.isEmpty() || bool(page->flags & OggPage::Continued) != continues)
            return std::nullopt;
        for (qsizetype i = 0; i < page->packets.size(); ++i) {
            open += page->packets[i];
            if (i + 1 == page->packets.size() && page->lastPacketOpen)
                break;
            if (packets.size() == 3)
                return std::nullopt; // an audio packet shares the setup header's page
            packets.append(open);
            open.clear();
        }
        continues = page->lastPacketOpen;
        if (first && (packets.size() != 1 || continues))
            return std::nullopt; // the first page holds more than the identification header
    }
    if (continues)
        return std::nullopt;
    return packets;
}

// The granule position the first audio page ends with, less the samples its packets decode
// to, as libvorbisfile works out where a stream that was cut from a longer one starts. A page
// with no granule position leaves the question to the library.
std::optional<qint64> initialSampleOffset(PageWalk& walk, const HeaderState& setup)
{
    const std::optional<OggPage> page = walk.next();
    if (!page || page->granule == -1 || (page->flags & OggPage::Continued))
        return std::nullopt;
    qint64 accumulated = 0;
    long lastBlock = -1;
    const qsizetype complete = page->packets.size() - (page->lastPacketOpen ? 1 : 0);
    for (qsizetype i = 0; i < complete; ++i) {
        ogg_packet op = packetOf(page->packets[i]);
        // Only reads the decoded setup, so one state serves every thread.
        const long block = vorbis_packet_blocksize(const_cast<vorbis_info*>(&setup.info), &op);
        if (block < 0)
            continue;
        if (lastBlock != -1)
            accumulated += (lastBlock + block) >> 2;
        lastBlock = block;
    }
    return std::max<qint64>(0, page->granule - accumulated);
}

// The granule position of the file's last page, when that page is intact, ends the file, lies
// past `after` and belongs to `serial`. A last page is mostly a few KiB long, so it is looked for
// in the tail the reader holds first, and in the span libvorbisfile searches only when no page
// starts in that tail: the search runs backwards either way, so both meet the same page first.
std::optional<qint64> lastGranule(const FileReader& file, qint64 after, quint32 serial)
{
    for (const qint64 span : {FileReader::TailSize, FileReader::OggTailSize}) {
        const qint64 start = std::max<qint64>(0, file.size() - span);
        const QByteArray tail = file.read(start, file.size() - start);
        if (tail.size() != file.size() - start)
            return std::nullopt;
        for (qsizetype at = FileReader::lastIndexOf(tail, "OggS", tail.size()); at >= 0;
             at = FileReader::lastIndexOf(tail, "OggS", at - 1)) {
            const std::optional<OggPage> page = OggPage::Parse(tail, at);
            if (!page)
                continue; // "OggS" inside the audio, or a page cut short
            if (at + page->size != tail.size() || start + at < after || page->serial != serial)
                return std::nullopt;
            return page->granule;
        }
        if (start == 0)
            break; // the whole file was searched
    }
    return std::nullopt;
}

} // namespace

std::optional<VorbisStream> ReadVorbisStreamQuickly(const FileReader& file)
{
    PageWalk walk(file);
    const std::optional<QList<QByteArray>> headers = headerPackets(walk);
    if (!headers)
        return std::nullopt;
    const QByteArray& id = headers->at(0);
    const QByteArray& comment = headers->at(1);
    const QByteArray& setup = headers->at(2);
    // Header types 1, 3 and 5 in this order, as libvorbisfile would have met them.
    if (id.isEmpty() || id[0] != 1 || comment.isEmpty() || comment[0] != 3 || setup.isEmpty() || setup[0] != 5)
        return std::nullopt;

    // The comment header is the file's own. libvorbis refuses it unless the identification
    // header gave a rate first.
    if (FileReader::u32le(id, 12).value_or(0) == 0)
        return std::nullopt;
    std::optional<QList<QByteArray>> comments = VorbisComments(comment);
    if (!comments)
        return std::nullopt;
    // The identification header is part of the cache's key, so the decoded one is this file's.
    const std::shared_ptr<const HeaderState> decoded = setupCache().find(id, comment, setup);
    if (!decoded)
        return std::nullopt;

    const qint64 audioStart = walk.offset();
    const std::optional<qint64> offset = initialSampleOffset(walk, *decoded);
    if (!offset)
        return std::nullopt;
    const std::optional<qint64> end = lastGranule(file, audioStart, walk.serial());
    if (!end)
        return std::nullopt;
    return streamOf(decoded->info, std::move(*comments), std::max<qint64>(0, std::max<qint64>(0, *end) - *offset));
}

std::optional<QList<QByteArray>> VorbisComments(QByteArrayView packet)
{
    // libvorbis checks the packet type and "vorbis", then reads lengths as 32-bit ints. Its bit
    // reader gives -1 for a read past the end, which every length check refuses, so each field
    // read here must lie whole in the packet.
    if (packet.size() < 7 || quint8(packet[0]) != 3 || packet.sliced(1, 6) != "vorbis")
        return std::nullopt;
    const qint64 storage = packet.size();
    qint64 at = 7;
    const auto length = [&]() -> std::optional<qint64> {
        const std::optional<quint32> field = FileReader::u32le(packet, at);
        if (!field)
            return std::nullopt;
        at += 4;
        return qint64(qint32(*field)); // as the library's int holds it: negative from 2^31
    };
    const std::optional<qint64> vendor = length();
    if (!vendor || *vendor < 0 || *vendor > storage - 8)
        return std::nullopt;
    at += *vendor; // a vendor string running past the end fails the count's read
    const std::optional<qint64> count = at <= storage ? length() : std::nullopt;
    if (!count || *count < 0 || *count > (storage - at) / 4)
        return std::nullopt;
    QList<QByteArray> comments;
    comments.reserve(qsizetype(*count));
    for (qint64 i = 0; i < *count; ++i) {
        const std::optional<qint64> size = length();
        if (!size || *size < 0 || *size > storage - at)
            return std::nullopt;
        comments.append(packet.sliced(qsizetype(at), qsizetype(*size)).toByteArray());
        at += *size;
    }
    // The framing bit: the lowest of the next byte.
    if (at >= storage || !(quint8(packet[qsizetype(at)]) & 1))
        return std::nullopt;
    return comments;
}

std::optional<VorbisStream> ReadVorbisStreamThroughLibrary(const FileReader& file)
{
    OggSource source {file};
    const ov_callbacks callbacks {readCallback, seekCallback, closeCallback, tellCallback};
    VorbisFileHandle vorbis;
    if (ov_test_callbacks(&source, &vorbis.file, nullptr, 0, callbacks) != 0)
        return std::nullopt;
    vorbis.open = true;
    // Finishes the open: for a seekable file this finds the stream's end and so its length.
    if (ov_test_open(&vorbis.file) != 0)
        return std::nullopt;
    const vorbis_info* info = ov_info(&vorbis.file, -1);
    if (!info)
        return std::nullopt;
    return streamOf(*info, commentsOf(ov_comment(&vorbis.file, -1)), ov_pcm_total(&vorbis.file, -1));
}

std::optional<VorbisStream> ReadVorbisStream(const FileReader& file)
{
    if (std::optional<VorbisStream> stream = ReadVorbisStreamQuickly(file))
        return stream;
    return ReadVorbisStreamThroughLibrary(file);
}

} // namespace kelvaro
