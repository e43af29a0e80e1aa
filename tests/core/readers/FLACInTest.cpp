#include "readers/FLACIn.h"
#include "readers/FLACfile.h"

#include "Corpus.h"
#include "TagFixtures.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::bytes;
using test::le32;

QString corpusFlac(const char* name)
{
    return test::CorpusPath(QStringLiteral("flac/") + QLatin1String(name));
}

TEST(FLACIn, ReadsTheTagTextsOfRealFiles)
{
    TFLACIn in;
    // The same tags with and without 2 KB of ID3v2 tag in front, which libFLAC skips.
    for (const char* name : {"tagged.flac", "id3v2-front.flac"}) {
        SCOPED_TRACE(name);
        in.SetFileName(corpusFlac(name));
        ASSERT_TRUE(in.IsValid());
        const TVorbisTags& tags = in.TagSet();
        EXPECT_EQ(tags.Title(), QStringLiteral("Первая"));
        // Two ARTIST comments: the first one counts.
        EXPECT_EQ(tags.Artist(), QStringLiteral("Первый"));
        EXPECT_EQ(tags.Album(), QStringLiteral("Альбом"));
        EXPECT_EQ(tags.Date(), QStringLiteral("2004"));
        EXPECT_EQ(tags.Genre(), QStringLiteral("Rock"));
        EXPECT_EQ(tags.Track(), QStringLiteral("3"));
        EXPECT_EQ(in.SampleRate(), 44100);
        EXPECT_EQ(in.Channels(), 2);
        EXPECT_EQ(in.BitsPerSample(), 16);
        // One second of 16-bit stereo.
        EXPECT_EQ(in.Size(), 176400);
        EXPECT_EQ(in.Duration(), 1);
    }

    in.SetFileName(corpusFlac("hires24-96k.flac"));
    ASSERT_TRUE(in.IsValid());
    EXPECT_EQ(in.Size(), 96000 * 3 * 2);
    EXPECT_TRUE(in.TagSet().IsEmpty());
}

// "fLaC", STREAMINFO (44100 Hz, stereo, 16 bits, 44100 samples) and a last VORBIS_COMMENT
// block; nothing after it is read.
QByteArray flacWithComments(const QList<QByteArray>& comments)
{
    QByteArray info = bytes({0x10, 0x00, 0x10, 0x00}) + QByteArray(6, '\0');
    info += bytes({0x0A, char(0xC4), 0x42, char(0xF0), 0x00, 0x00, char(0xAC), 0x44}) + QByteArray(16, '\0');
    QByteArray data = le32(1) + "v" + le32(quint32(comments.size()));
    for (const QByteArray& c : comments)
        data += le32(quint32(c.size())) + c;
    const auto header = [](quint8 type, qsizetype size) {
        return bytes({char(type), char(size >> 16), char(size >> 8), char(size)});
    };
    return "fLaC" + header(0, info.size()) + info + header(0x84, data.size()) + data + QByteArray(64, '\0');
}

TEST(FLACIn, FirstCommentOfANameCountsWhateverItsCase)
{
    test::Scratch scratch;
    TFLACIn in;
    in.SetFileName(scratch.file(flacWithComments({"title=", "TITLE=Second", "Artist=Band", "no equals", "GENRE=" +
                                                  QStringLiteral("Рок").toUtf8(), "COMMENT=not taken"}),
                                "t.flac"));
    ASSERT_TRUE(in.IsValid());
    const TVorbisTags& tags = in.TagSet();
    // The first TITLE is empty, and it is the first that counts.
    EXPECT_TRUE(tags.Title().isEmpty());
    EXPECT_EQ(tags.Artist(), QStringLiteral("Band"));
    EXPECT_EQ(tags.Genre(), QStringLiteral("Рок"));
    EXPECT_TRUE(tags.Value(u"comment").isEmpty());
    EXPECT_EQ(in.Size(), 176400);
}

TEST(FLACIn, FilesLibFLACRefusesAreNotValid)
{
    test::Scratch scratch;
    const QByteArray tagged = test::readFile(corpusFlac("tagged.flac"));
    TFLACfile flac;
    ASSERT_TRUE(flac.Load(corpusFlac("tagged.flac")));
    ASSERT_TRUE(flac.PaddingLast());
    const QString paths[] = {
        corpusFlac("really-mp3.flac"),
        corpusFlac("flac-in-ogg.ogg"),
        scratch.path(QStringLiteral("missing.flac")),
        scratch.file({}, QStringLiteral("empty.flac")),
        // Cut inside the closing PADDING block: the metadata never ends.
        scratch.file(tagged.left(flac.AudioOffset() - 100), QStringLiteral("cut.flac")),
    };
    TFLACIn in;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // A valid file first, so that nothing of it may show through.
        in.SetFileName(corpusFlac("tagged.flac"));
        ASSERT_TRUE(in.IsValid());
        in.SetFileName(path);
        EXPECT_FALSE(in.IsValid());
        EXPECT_TRUE(in.TagSet().IsEmpty());
        EXPECT_EQ(in.SampleRate(), 0);
        EXPECT_EQ(in.Size(), 0);
    }
}

// libFLAC reads the metadata without the padding and picture bodies it would only skip, and
// gets from it what it gets from the whole file: the texts behind a large cover, and the same
// refusal of a block that runs past the end or of an application block too short for its id.
TEST(FLACIn, MetadataWithoutSkippedBodiesReadsLikeTheWholeFile)
{
    const QByteArray plain = flacWithComments({"TITLE=Cover", "ARTIST=Band"});
    const auto block = [](quint8 type, const QByteArray& body) {
        return bytes({char(type), char(body.size() >> 16), char(body.size() >> 8), char(body.size())}) + body;
    };
    const qsizetype afterStreamInfo = 4 + 4 + 34;
    const QByteArray withCover = plain.left(afterStreamInfo) + block(6, QByteArray(300000, 'p'))
        + block(1, QByteArray(8192, '\0')) + plain.mid(afterStreamInfo);
    const struct {
        const char* name;
        QByteArray file;
        bool valid;
    } cases[] = {
        {"cover and padding", withCover, true},
        {"short application block", plain.left(afterStreamInfo) + block(2, "ab") + plain.mid(afterStreamInfo), false},
        {"picture past the end", plain.left(afterStreamInfo) + block(6, QByteArray(10, 'p')).left(8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileReader file = FileReader::fromBytes(c.file);
        TFLACIn shortened;
        TFLACIn whole(false);
        EXPECT_EQ(shortened.Load(file), c.valid);
        EXPECT_EQ(whole.Load(file), c.valid);
        EXPECT_EQ(shortened.TagSet().Title(), whole.TagSet().Title());
        EXPECT_EQ(shortened.TagSet().Artist(), whole.TagSet().Artist());
        EXPECT_EQ(shortened.Size(), whole.Size());
    }
    const std::optional<QByteArray> metadata = FlacMetadataWithoutSkippedBodies(FileReader::fromBytes(withCover));
    ASSERT_TRUE(metadata);
    EXPECT_LT(metadata->size(), 200);
    TFLACIn cover;
    ASSERT_TRUE(cover.Load(FileReader::fromBytes(withCover)));
    EXPECT_EQ(cover.TagSet().Title(), QStringLiteral("Cover"));
}

} // namespace
} // namespace kelvaro
