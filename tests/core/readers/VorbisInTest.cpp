#include "readers/VorbisIn.h"

#include "Corpus.h"
#include "TagFixtures.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

// Mono, 10 seconds at 44100 Hz by oggenc -q 3 (tests/corpus/make-corpus.sh).
QString monoTenSeconds()
{
    return test::CorpusPath(QStringLiteral("vorbis/mono10s.ogg"));
}

// Replaces `from` by `to` (of the same length) inside an Ogg file and mends the CRC of the
// page that holds it, so the library still accepts the page.
QByteArray patchOgg(QByteArray file, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = file.indexOf(from);
    if (at < 0 || from.size() != to.size())
        return {};
    file.replace(at, to.size(), to);
    const qsizetype page = file.lastIndexOf("OggS", at);
    const int segments = quint8(file[page + 26]);
    qsizetype length = 27 + segments;
    for (int i = 0; i < segments; ++i)
        length += quint8(file[page + 27 + i]);
    file.replace(page + 22, 4, QByteArray(4, '\0'));
    file.replace(page + 22, 4, test::le32(test::bitwiseOggCrc(QByteArrayView(file).sliced(page, length))));
    return file;
}

TEST(VorbisIn, SizeIsTheDecodedStreamAndDurationItsWholeSeconds)
{
    TVorbisIn in;
    in.SetFileName(monoTenSeconds());
    ASSERT_TRUE(in.IsValid());
    EXPECT_EQ(in.Channels(), 1);
    EXPECT_EQ(in.SampleRate(), 44100);
    EXPECT_EQ(in.BitsPerSample(), 16);
    // 441000 samples of 2 bytes, whatever the file's size.
    EXPECT_EQ(in.Size(), 882000);
    EXPECT_LT(QFileInfo(monoTenSeconds()).size(), 882000 / 4);
    EXPECT_EQ(in.Duration(), 10);
    // oggenc -q 3 states a nominal bitrate and leaves the bounds unset.
    EXPECT_GT(in.NominalBitrate(), 32000);
    EXPECT_EQ(in.Bitrate(), in.NominalBitrate());
    EXPECT_LE(in.UpperBitrate(), 0);
    EXPECT_LE(in.LowerBitrate(), 0);
}

TEST(VorbisIn, ReadsTheComments)
{
    TVorbisIn in;
    in.SetFileName(monoTenSeconds());
    const TVorbisTags& tags = in.TagSet();
    // "TITLE=" gives an empty title.
    EXPECT_TRUE(tags.Title().isEmpty());
    // Of ARTIST=First, Second and Third the last counts.
    EXPECT_EQ(tags.Artist(), QStringLiteral("Third"));
    EXPECT_EQ(tags.Album(), QStringLiteral("Десять секунд"));
    EXPECT_EQ(tags.Date(), QStringLiteral("2011"));
    EXPECT_EQ(tags.Genre(), QStringLiteral("Ambient"));
    EXPECT_EQ(tags.Track(), QStringLiteral("7"));

    // With its "=" gone, the last ARTIST comment is no comment of that name: Second counts.
    test::Scratch scratch;
    const QByteArray patched = patchOgg(test::readFile(monoTenSeconds()), "ARTIST=Third", "ARTIST Third");
    ASSERT_FALSE(patched.isEmpty());
    in.SetFileName(scratch.file(patched, QStringLiteral("patched.ogg")));
    ASSERT_TRUE(in.IsValid());
    EXPECT_EQ(in.TagSet().Artist(), QStringLiteral("Second"));
    EXPECT_EQ(in.TagSet().Album(), QStringLiteral("Десять секунд"));
}

TEST(VorbisIn, OnlyOggVorbisIsValid)
{
    test::Scratch scratch;
    const QByteArray vorbis = test::readFile(monoTenSeconds());
    const QString paths[] = {
        test::CorpusPath(QStringLiteral("flac/flac-in-ogg.ogg")),
        test::CorpusPath(QStringLiteral("flac/really-mp3.flac")),
        scratch.path(QStringLiteral("missing.ogg")),
        scratch.file({}, QStringLiteral("empty.ogg")),
        // The identification header only: no comment or setup header follows.
        scratch.file(vorbis.left(58), QStringLiteral("cut.ogg")),
        // The first page fails its CRC, so the stream has no identification header.
        scratch.file(QByteArray(vorbis).replace(22, 4, QByteArray("\1\2\3\4", 4)), QStringLiteral("crc.ogg")),
    };
    TVorbisIn in;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        in.SetFileName(monoTenSeconds());
        ASSERT_TRUE(in.IsValid());
        in.SetFileName(path);
        EXPECT_FALSE(in.IsValid());
        EXPECT_TRUE(in.TagSet().IsEmpty());
        EXPECT_EQ(in.Channels(), 0);
        EXPECT_EQ(in.NominalBitrate(), 0);
        EXPECT_EQ(in.UpperBitrate(), 0);
        EXPECT_EQ(in.Size(), 0);
        EXPECT_EQ(in.Duration(), 0);
    }
}

TEST(VorbisIn, CutFilesStillOpenWithTheLengthTheyHold)
{
    // Half the file: the library finds the last page that is there, so the length shrinks.
    const QByteArray vorbis = test::readFile(monoTenSeconds());
    test::Scratch scratch;
    TVorbisIn in;
    in.SetFileName(scratch.file(vorbis.left(vorbis.size() / 2), QStringLiteral("half.ogg")));
    ASSERT_TRUE(in.IsValid());
    EXPECT_GT(in.Duration(), 2);
    EXPECT_LT(in.Duration(), 8);
    EXPECT_EQ(in.TagSet().Artist(), QStringLiteral("Third"));
}

} // namespace
} // namespace kelvaro
