/*
 * Tests FileReader, which gives bounded reads at an offset and fixed-width integer reads over a
 * regular file or an in-memory byte array. Reads are cut at the end of the data and return nothing
 * for out-of-range offsets or counts of zero or below. Integer reads return nullopt unless every
 * byte is present. File-backed readers keep the start and end of the file in memory, so one test
 * compares reads at, across and between those ranges with the bytes written, in both orders and
 * twice. Other tests check that only regular files open and that moving a reader hands its source
 * over and leaves the old one closed.
 */
#include "io/FileReader.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <vector>

namespace kelvaro {
namespace {

class FileReaderTest : public ::testing::Test
{
protected:
    // Each test gets a fresh ten-byte file whose byte at offset i has the value i, which keeps
    // expected results easy to write down.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("ten.bin");
        test::writeFile(path, QByteArray::fromHex("00010203040506070809"));
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(FileReaderTest, ReadsReturnWhatTheFileHolds)
{
    const FileReader file(path);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.size(), 10);

    EXPECT_EQ(file.read(2, 3), QByteArray::fromHex("020304"));
    EXPECT_EQ(file.read(8, 5), QByteArray::fromHex("0809")) << "short at the end";
    // A size field from a damaged header must not turn into a huge allocation.
    EXPECT_EQ(file.read(0, qint64(1) << 40), QByteArray::fromHex("00010203040506070809"));
    // Offset 10 is the end of the file, 11 lies past it and -1 before it, and counts of zero or
    // below ask for nothing; each of these gives an empty result.
    for (const auto& [offset, n] : {std::pair<qint64, qint64>{10, 1}, {11, 1}, {-1, 2}, {0, 0}, {0, -5}})
        EXPECT_TRUE(file.read(offset, n).isEmpty()) << offset << "," << n;
}

TEST_F(FileReaderTest, BytesInMemoryReadLikeTheFile)
{
    const FileReader file = FileReader::fromBytes(QByteArray::fromHex("00010203040506070809"));
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.size(), 10);
    EXPECT_EQ(file.read(8, 5), QByteArray::fromHex("0809"));
    EXPECT_EQ(file.read(0, qint64(1) << 40), QByteArray::fromHex("00010203040506070809"));
    for (const auto& [offset, n] : {std::pair<qint64, qint64>{10, 1}, {-1, 2}, {0, 0}})
        EXPECT_TRUE(file.read(offset, n).isEmpty()) << offset << "," << n;
    // u32be at 6 uses bytes 6 to 9, the last four; at 7 it would need byte 10, so it gives nullopt
    // rather than a shorter number.
    EXPECT_EQ(file.u32be(6), 0x06070809u);
    EXPECT_EQ(file.u32be(7), std::nullopt);

    // An empty buffer still counts as open; it only has nothing to read.
    const FileReader empty = FileReader::fromBytes({});
    EXPECT_TRUE(empty.isOpen());
    EXPECT_TRUE(empty.read(0, 1).isEmpty());
    EXPECT_EQ(empty.u8(0), std::nullopt);
}

// The start and the end of a file are kept in memory once read; reads that touch them, cross
// their edges or lie between them must all give the file's bytes.
TEST_F(FileReaderTest, ReadsAcrossTheCachedRangesGiveTheFileBytes)
{
    // Sizes sit just below and above FirstHeadSize and HeadSize, and the largest leaves 5000 bytes
    // between the head and an OggTailSize tail.
    for (const qint64 size : {FileReader::FirstHeadSize - 3, FileReader::FirstHeadSize + 100, FileReader::HeadSize - 3,
                              FileReader::HeadSize + 100, FileReader::HeadSize + FileReader::OggTailSize + 5000}) {
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        // The i / 251 term shifts the pattern by one every 251 bytes, so bytes 256 apart differ
        // and a read from a wrong offset is unlikely to match.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7 + i / 251) & 0xFF);
        const QString big = dir.filePath(QStringLiteral("big%1.bin").arg(size));
        test::writeFile(big, bytes);
        // The tail whole at once, or its last part first.
        for (const auto& [tailSize, firstTail] : {std::pair{FileReader::TailSize, FileReader::TailSize},
                                                  std::pair{FileReader::TailSize, FileReader::FirstTailSize},
                                                  std::pair{FileReader::OggTailSize, FileReader::TailSize}}) {
            const qint64 first = FileReader::FirstHeadSize;
            const qint64 head = FileReader::HeadSize;
            // tail and lastPart are where the full tail and its first-read part begin; for the
            // small sizes they can fall below zero.
            const qint64 tail = size - tailSize;
            const qint64 lastPart = size - firstTail;
            // The reads hit the first byte, straddle the FirstHeadSize, HeadSize, tail and
            // lastPart edges, run past the end, span nearly the whole file and sample the middle.
            std::vector<std::pair<qint64, qint64>> reads = {
                {0, 10},          {first - 2, 4},       {first - 1, 1},       {head - 2, 4},    {head - 10, 10},
                {tail - 3, 6},    {size - 128, 128},    {size - 5, 10},       {lastPart - 2, 4}, {lastPart, 1},
                {tail, 8},        {head + 1, 3},        {5, size},            {size / 2, 4096}};
            // Forwards the head and the tail fill in two steps; backwards a read past their first
            // parts comes first.
            for (const bool backwards : {false, true}) {
                if (backwards)
                    std::reverse(reads.begin(), reads.end());
                // A new reader is made for each order, so its cache starts empty and the order of
                // reads decides how the head and tail are filled.
                const FileReader file(big, tailSize, firstTail);
                ASSERT_EQ(file.size(), size);
                // The second round repeats every read after the cached ranges are filled, so both
                // first reads and cached reads are checked.
                for (int round = 0; round < 2; ++round) {
                    for (const auto& [offset, n] : reads) {
                        // Offsets derived from a small size can be negative; those reads are
                        // skipped rather than checked.
                        if (offset < 0)
                            continue;
                        const auto where =
                            QStringLiteral("%1/%2/%3: %4,%5").arg(size).arg(tailSize).arg(firstTail).arg(offset).arg(n).toStdString();
                        // bytes.mid cuts a read at the end of the data, so reads past the end are
                        // compared with the shorter slice.
                        EXPECT_EQ(file.read(offset, n), bytes.mid(offset, n)) << where;
                        EXPECT_EQ(file.u32le(offset), FileReader::u32le(bytes, offset)) << where;
                        // The buffer is filled with '?' and truncated to the count readInto
                        // returns, so leftover filler cannot pass as file data. qMin keeps the
                        // count no larger than the file.
                        QByteArray into(qsizetype(qMin<qint64>(n, size)), '?');
                        into.truncate(qsizetype(file.readInto(offset, into.data(), into.size())));
                        EXPECT_EQ(into, bytes.mid(offset, n)) << where;
                    }
                }
            }
        }
    }
}

TEST_F(FileReaderTest, NumbersNeedAllTheirBytes)
{
    const FileReader file(path);
    EXPECT_EQ(file.u8(9), 0x09u);
    // Little-endian reads put the lower offset in the low byte: bytes 00 01 at offset 0 give
    // 0x0100.
    EXPECT_EQ(file.u16le(0), 0x0100u);
    EXPECT_EQ(file.u16be(8), 0x0809u);
    EXPECT_EQ(file.u24be(1), 0x010203u);
    EXPECT_EQ(file.u32le(6), 0x09080706u);
    EXPECT_EQ(file.u32be(0), 0x00010203u);
    EXPECT_EQ(file.u64le(2), 0x0908070605040302ull);

    // Each of these reads would need a byte at offset 10 or more, or below 0, so none returns a
    // partial value.
    EXPECT_EQ(file.u8(10), std::nullopt);
    EXPECT_EQ(file.u8(-1), std::nullopt);
    EXPECT_EQ(file.u16be(9), std::nullopt);
    EXPECT_EQ(file.u24be(8), std::nullopt);
    EXPECT_EQ(file.u32le(7), std::nullopt);
    EXPECT_EQ(file.u64le(3), std::nullopt);
}

TEST(FileReaderBuffer, NumbersNeedAllTheirBytes)
{
    // The buffer starts with ff fe, so the little- and big-endian 16-bit reads at offset 0 give
    // different values.
    const QByteArray data = QByteArray::fromHex("fffe0102030405060708");
    EXPECT_EQ(FileReader::u16le(data, 0), 0xfeffu);
    EXPECT_EQ(FileReader::u16be(data, 0), 0xfffeu);
    EXPECT_EQ(FileReader::u24be(data, 2), 0x010203u);
    EXPECT_EQ(FileReader::u32be(data, 6), 0x05060708u);
    EXPECT_EQ(FileReader::u32le(data, 6), 0x08070605u);
    EXPECT_EQ(FileReader::u64le(data, 2), 0x0807060504030201ull);

    EXPECT_EQ(FileReader::u8(data, 10), std::nullopt);
    EXPECT_EQ(FileReader::u8(data, -1), std::nullopt);
    EXPECT_EQ(FileReader::u32le(data, 7), std::nullopt);
    EXPECT_EQ(FileReader::u64le(data, 3), std::nullopt);
    // An empty array gives nullopt even at offset 0.
    EXPECT_EQ(FileReader::u16le(QByteArray(), 0), std::nullopt);
}

TEST_F(FileReaderTest, OnlyRegularFilesOpen)
{
    const QString fifo = dir.filePath("pipe");
    // mkfifo creates a named pipe that no process is writing to.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Neither may block or pretend to have content; a pipe without a writer would block a plain open.
    for (const QString& other : {dir.filePath("missing.mp3"), dir.path(), fifo}) {
        FileReader file(other);
        EXPECT_FALSE(file.isOpen()) << other.toStdString();
        // A reader that failed to open reports size 0 and answers every read with empty data or
        // nullopt.
        EXPECT_EQ(file.size(), 0);
        EXPECT_TRUE(file.read(0, 4).isEmpty());
        EXPECT_EQ(file.u8(0), std::nullopt);
    }
}

TEST_F(FileReaderTest, MovingHandsTheFileOver)
{
    FileReader first(path);
    FileReader second(std::move(first));
    // The moved-from reader reports closed while the new one reads the same file.
    EXPECT_FALSE(first.isOpen());
    EXPECT_EQ(second.u8(1), 0x01u);

    FileReader third;
    third = std::move(second);
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(third.read(9, 1), QByteArray::fromHex("09"));

    // Move assignment can also put an in-memory reader in place of a file-backed one. Reading 5
    // bytes from offset 1 of three gives the two that remain.
    FileReader memory = FileReader::fromBytes("abc");
    third = std::move(memory);
    EXPECT_FALSE(memory.isOpen());
    EXPECT_EQ(third.read(1, 5), "bc");
}

} // namespace
} // namespace kelvaro
