/*
 * Implements FileReader's bounded reads over a descriptor opened once, plus two memory windows,
 * head and tail, that fill on first use. read, readInto and readExact first clamp the request to
 * the size taken at open, then ask cached(). cached serves the filled part of either Range or lets
 * inHead and inTail extend it through inRange; a request outside both windows goes straight to the
 * file through the pread loop readAt. The number getters read a fixed width with readExact and
 * share the decode template with the static buffer variants. A reader made by fromBytes keeps all
 * its bytes in m_head and has no descriptor.
 */
#include "io/FileReader.h"

#include "io/NativePath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kelvaro {

namespace {

// O_NONBLOCK keeps open() from waiting for a writer when the path is a named pipe; such paths are
// refused right after by the regular-file test.
constexpr int OpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

// Decodes a little- or big-endian unsigned number of `width` bytes at offset, when they are all there.
template<typename T, int width, bool bigEndian>
std::optional<T> decode(QByteArrayView data, qsizetype offset)
{
    // Compared as offset > size - width so that offset + width cannot overflow: with size 10 and
    // width 4, offsets 0-6 pass and 7 fails.
    if (offset < 0 || offset > data.size() - width)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uchar*>(data.data()) + offset;
    quint64 value = 0;
    for (int i = 0; i < width; ++i) {
        // Bytes 01 02 03 with width 3 give 0x010203 big-endian (shifts 16, 8, 0) and 0x030201
        // little-endian.
        const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
        value |= quint64(bytes[i]) << shift;
    }
    return T(value);
}

// pread until n bytes are in or the file has no more; returns how many were read, -1 on error.
qint64 readAt(int fd, char* buffer, qint64 n, qint64 offset)
{
    qint64 done = 0;
    while (done < n) {
        // pread leaves the descriptor's file offset alone; each pass continues at offset + done
        // with what is still missing.
        const ssize_t got = ::pread(fd, buffer + done, size_t(n - done), off_t(offset + done));
        if (got < 0) {
            // A call interrupted by a signal is retried rather than reported as an error.
            if (errno == EINTR)
                continue;
            return -1;
        }
        // End of file: the loop returns a count below n, which callers compare against.
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

} // namespace

FileReader::FileReader(const QString& path, qint64 tailSize, qint64 firstTailSize)
{
    // The result of open is dropped; isOpen() tells whether it worked.
    open(path, tailSize, firstTailSize);
}

FileReader::~FileReader()
{
    close();
}

FileReader FileReader::fromBytes(QByteArray bytes)
{
    FileReader file;
    // m_fd stays -1; isOpen() is true through m_inMemory. The head Range covers the whole buffer
    // as already read (from 0 to size), so cached returns from it without any fill.
    file.m_inMemory = true;
    file.m_size = bytes.size();
    file.m_head = {std::move(bytes), 0, 0, file.m_size, false};
    return file;
}

FileReader::FileReader(FileReader&& other) noexcept
{
    *this = std::move(other);
}

FileReader& FileReader::operator=(FileReader&& other) noexcept
{
    // The self-move guard matters because close() would otherwise release the descriptor about to
    // be taken. The exchanges leave `other` with no descriptor, so its destructor closes nothing.
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_size = std::exchange(other.m_size, 0);
        m_inMemory = std::exchange(other.m_inMemory, false);
        // The tail settings are copied, not reset; they hold no resource.
        m_tailSize = other.m_tailSize;
        m_firstTailSize = other.m_firstTailSize;
        m_head = std::exchange(other.m_head, {});
        m_tail = std::exchange(other.m_tail, {});
    }
    return *this;
}

bool FileReader::open(const QString& path, qint64 tailSize, qint64 firstTailSize)
{
    close();
    return adopt(OpenNativePath(path, OpenFlags), tailSize, firstTailSize);
}

bool FileReader::adopt(int fd, qint64 tailSize, qint64 firstTailSize)
{
    // Set before the descriptor check, so they stick even when opening fails. Negative sizes
    // become 0, and the first part is limited to the tail: tail 8192 with first 16384 gives 8192.
    m_tailSize = qMax<qint64>(0, tailSize);
    m_firstTailSize = qBound<qint64>(0, firstTailSize, m_tailSize);
    if (fd < 0)
        return false;
    struct stat info {};
    // fstat on the open descriptor checks the file actually opened. The descriptor is closed here
    // because it is never stored in m_fd.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    // Taken once; bytes written to the file after this are never read.
    m_size = info.st_size;
    return true;
}

void FileReader::close()
{
    // Leaves the object empty and reusable, so a second close or a later open is fine.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_size = 0;
    m_inMemory = false;
    m_head = {};
    m_tail = {};
}

const char* FileReader::inRange(Range& range, qint64 base, qint64 end, qint64 fillFrom, qint64 fillTo, qint64 offset,
                                qint64 n) const
{
    // The n bytes must lie wholly between base and end. Once a fill has failed the range refuses
    // every request, and cached sends those to the file.
    if (offset < base || offset + n > end || range.failed)
        return nullptr;
    // First use: the buffer gets the whole range, and the filled part starts empty at fillFrom.
    if (range.bytes.isEmpty()) {
        // Room for the whole range at once, so that filling the rest copies nothing.
        range.bytes.resize(qsizetype(end - base));
        range.base = base;
        range.from = range.to = fillFrom;
    }
    auto fill = [&](qint64 from, qint64 to) {
        // Buffer index 0 is file offset `base`. A short read, for example from a file that shrank
        // after opening, counts as failure and frees the buffer.
        if (from < to && readAt(m_fd, range.bytes.data() + (from - base), to - from, from) != to - from) {
            range.failed = true;
            range.bytes.clear();
        }
    };
    // The tail grows backwards: it reads from fillFrom up to the old start, and std::exchange
    // moves the start in the same step.
    if (fillFrom < range.from)
        fill(fillFrom, std::exchange(range.from, fillFrom));
    // The head grows forwards from the old end up to fillTo.
    if (fillTo > range.to && !range.failed)
        fill(std::exchange(range.to, fillTo), fillTo);
    // A range may be filled and still not hold the request, such as a tail whose first part ends
    // above the offset.
    if (range.failed || offset < range.from || offset + n > range.to)
        return nullptr;
    return range.bytes.constData() + (offset - base);
}

const char* FileReader::inHead(qint64 offset, qint64 n) const
{
    // For a 100000-byte file, a read at 100 of 200 bytes fills 0-8192, and a later read at 9000
    // fills up to 32768. For a 5000-byte file both fill to 5000.
    const qint64 headEnd = qMin(m_size, HeadSize);
    // Its first part, and the rest once a read goes past that.
    const qint64 fillTo = offset + n <= FirstHeadSize ? qMin(headEnd, FirstHeadSize) : headEnd;
    return inRange(m_head, 0, headEnd, 0, fillTo, offset, n);
}

const char* FileReader::inTail(qint64 offset, qint64 n) const
{
    // The tail never starts before the head ends. With size 100000, tail 8192 and first 4096:
    // start is 91808 and firstStart 95904, so a read at 99000 fills from 95904 and a read at 93000
    // from 91808. With size 36000 the start is 32768, so the tail is 3232 bytes.
    const qint64 start = qMax(qMin(m_size, HeadSize), m_size - m_tailSize);
    // Its last part, and the rest once a read reaches before that.
    const qint64 firstStart = qMax(start, m_size - m_firstTailSize);
    const qint64 fillFrom = offset >= firstStart ? firstStart : start;
    return inRange(m_tail, start, m_size, fillFrom, m_size, offset, n);
}

const char* FileReader::cached(qint64 offset, qint64 n) const
{
    // Callers have already limited offset and n to m_size, so the pointer stays inside the buffer.
    if (m_inMemory)
        return m_head.bytes.constData() + offset;
    // Most reads fall into what is in memory already.
    for (const Range* range : {&m_head, &m_tail}) {
        // A failed range has an empty buffer and is skipped here.
        if (offset >= range->from && offset + n <= range->to && !range->bytes.isEmpty())
            return range->bytes.constData() + (offset - range->base);
    }
    // A read that crosses the end of the head, or lies between head and tail, gets nullptr from
    // both and is read from the file.
    if (const char* bytes = inHead(offset, n))
        return bytes;
    // A file no longer than the head has no tail of its own.
    if (m_size <= HeadSize)
        return nullptr;
    return inTail(offset, n);
}

QByteArray FileReader::read(qint64 offset, qint64 n) const
{
    // A 0-byte file or an offset at or past the end returns empty before anything is read.
    if (!isOpen() || offset < 0 || n <= 0 || offset >= m_size)
        return {};
    n = qMin(n, m_size - offset);
    QByteArray bytes(qsizetype(n), Qt::Uninitialized);
    const qint64 got = readInto(offset, bytes.data(), n);
    // A count of 0 here means readAt failed, since readInto turns -1 into 0.
    if (got == 0)
        return {};
    bytes.truncate(qsizetype(got));
    return bytes;
}

qint64 FileReader::readInto(qint64 offset, char* buffer, qint64 n) const
{
    if (!isOpen() || offset < 0 || n <= 0 || offset >= m_size)
        return 0;
    n = qMin(n, m_size - offset);
    if (const char* bytes = cached(offset, n)) {
        std::memcpy(buffer, bytes, size_t(n));
        return n;
    }
    return qMax<qint64>(0, readAt(m_fd, buffer, n, offset));
}

bool FileReader::readExact(qint64 offset, char* buffer, qint64 n) const
{
    // Written as offset > m_size - n, which cannot overflow; n is the fixed width passed by
    // number().
    if (!isOpen() || offset < 0 || offset > m_size - n)
        return false;
    if (const char* bytes = cached(offset, n)) {
        std::memcpy(buffer, bytes, size_t(n));
        return true;
    }
    return readAt(m_fd, buffer, n, offset) == n;
}

// The member helpers read into a small stack buffer, so a header walk allocates nothing.
template<typename T, int width, bool bigEndian>
std::optional<T> FileReader::number(qint64 offset) const
{
    // readExact fails unless all width bytes are there, so decode always finds them at offset 0.
    char buffer[width];
    if (!readExact(offset, buffer, width))
        return std::nullopt;
    return decode<T, width, bigEndian>(QByteArrayView(buffer, width), 0);
}

std::optional<quint8> FileReader::u8(qint64 offset) const { return number<quint8, 1, false>(offset); }
std::optional<quint16> FileReader::u16le(qint64 offset) const { return number<quint16, 2, false>(offset); }
std::optional<quint32> FileReader::u32le(qint64 offset) const { return number<quint32, 4, false>(offset); }
std::optional<quint64> FileReader::u64le(qint64 offset) const { return number<quint64, 8, false>(offset); }
std::optional<quint16> FileReader::u16be(qint64 offset) const { return number<quint16, 2, true>(offset); }
std::optional<quint32> FileReader::u24be(qint64 offset) const { return number<quint32, 3, true>(offset); }
std::optional<quint32> FileReader::u32be(qint64 offset) const { return number<quint32, 4, true>(offset); }

std::optional<quint8> FileReader::u8(QByteArrayView data, qsizetype offset) { return decode<quint8, 1, false>(data, offset); }
std::optional<quint16> FileReader::u16le(QByteArrayView data, qsizetype offset) { return decode<quint16, 2, false>(data, offset); }
std::optional<quint32> FileReader::u32le(QByteArrayView data, qsizetype offset) { return decode<quint32, 4, false>(data, offset); }
std::optional<quint64> FileReader::u64le(QByteArrayView data, qsizetype offset) { return decode<quint64, 8, false>(data, offset); }
std::optional<quint16> FileReader::u16be(QByteArrayView data, qsizetype offset) { return decode<quint16, 2, true>(data, offset); }
std::optional<quint32> FileReader::u24be(QByteArrayView data, qsizetype offset) { return decode<quint32, 3, true>(data, offset); }
std::optional<quint32> FileReader::u32be(QByteArrayView data, qsizetype offset) { return decode<quint32, 4, true>(data, offset); }

qsizetype FileReader::lastIndexOf(QByteArrayView data, QByteArrayView marker, qsizetype from)
{
    // An empty marker or a negative start finds nothing.
    if (marker.isEmpty() || from < 0)
        return -1;
    // Candidates start in [0, end): memrchr finds the first byte, memcmp checks the rest.
    qsizetype end = std::min(from, data.size() - marker.size()) + 1;
    while (end > 0) {
        const void* hit = memrchr(data.data(), marker.front(), size_t(end));
        if (!hit)
            return -1;
        const qsizetype at = static_cast<const char*>(hit) - data.data();
        if (std::memcmp(data.data() + at, marker.data(), size_t(marker.size())) == 0)
            return at;
        // The next search covers only the bytes before this miss, so each candidate is checked
        // once.
        end = at;
    }
    return -1;
}

} // namespace kelvaro
