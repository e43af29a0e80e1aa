#include "scan/AlbumAnalyzer.h"

#include "../readers/AudioHeaderFixtures.h"
#include "Corpus.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class FixedVolume : public VolumeQuery {
public:
    VolumeInfo volumeOf(const QString&) const override { return {QStringLiteral("/"), QStringLiteral("ext4"), {}, 0}; }
};

// One album of a single track whose bytes are `file`; the row the analysis gives.
std::optional<AlbumRowUpdate> albumOfOne(const QTemporaryDir& dir, const QString& name, const QByteArray& file)
{
    const QString album = dir.path() + QStringLiteral("/Band - 2004 - Album ") + name;
    QDir().mkpath(album);
    test::writeFile(album + QStringLiteral("/01 - ") + name, file);
    static FixedVolume volume;
    AlbumAnalyzer analyzer(volume);
    StopFlag stop {false};
    return analyzer.AnalyzeAlbum(album, ScanOptions(), stop);
}

// Monkey's Audio of 3.99 with a seek table of three frames of 1000 bytes each.
QByteArray monkeyFile()
{
    test::NewHeader h;
    h.seekTable = {88, 1088, 2088};
    QByteArray file = test::newHeader(h);
    return file + QByteArray(3000, '\x33');
}

QByteArray corpusFile(const char* relative)
{
    return test::readFile(test::CorpusPath(QLatin1String(relative)));
}

// Files of the real encoders, and a byte-built Monkey's Audio file, cut to 30 % as a failed
// copy leaves them: each states how long its audio is, so the cut shows.
TEST(DamagedTracks, FilesCutShortCountAsInvalidAndSayHowMuchIsMissing)
{
    struct Case {
        const char* name;
        QByteArray whole;
        int minPercent, maxPercent;
    } cases[] = {
        // The Xing header's byte count.
        {"vbr.mp3", corpusFile("mpeg/vbr-v2.mp3"), 65, 72},
        // The data chunk's size: exactly 70 % of the audio bytes.
        {"pcm.wav", corpusFile("wav/pcm16.wav"), 70, 70},
        // The last frame's or block's samples against the stated total. The flac tool's 8 KB
        // of padding are among the bytes kept, so more than 70 % of the audio is gone.
        {"stereo.flac", corpusFile("flac/stereo16.flac"), 70, 85},
        {"default.wv", corpusFile("wavpack/default.wv"), 40, 70},
        // The seek table's last frame starts beyond the end: 1162 of 2000 frame bytes missing.
        {"seek.ape", monkeyFile(), 58, 58},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.whole.isEmpty());
        const QString name = QLatin1String(c.name);

        const auto whole = albumOfOne(dir, QStringLiteral("whole ") + name, c.whole);
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->at(ColumnKey::Tracks)->text, QStringLiteral("1"));
        EXPECT_FALSE(whole->at(ColumnKey::Errors)->text.contains(u'E'));
        EXPECT_FALSE(whole->errorsHint->contains(QStringLiteral("повреждён")));

        const auto cut = albumOfOne(dir, QStringLiteral("cut ") + name, c.whole.left(c.whole.size() * 3 / 10));
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->at(ColumnKey::Tracks)->text, QStringLiteral("1 [Invalid: 1]"));
        EXPECT_TRUE(cut->at(ColumnKey::Errors)->text.endsWith(u'E')) << cut->at(ColumnKey::Errors)->text.toStdString();
        const QString hint = *cut->errorsHint;
        const qsizetype at = hint.indexOf(QStringLiteral(" [повреждён: "));
        ASSERT_GT(at, 0) << hint.toStdString();
        EXPECT_TRUE(hint.startsWith(QStringLiteral("01 - cut ") + QFileInfo(name).completeBaseName() + QStringLiteral(" [")))
            << hint.toStdString();
        ASSERT_TRUE(hint.endsWith(QStringLiteral(" %]"))) << hint.toStdString();
        const int percent = hint.sliced(at + 13).chopped(3).toInt();
        EXPECT_GE(percent, c.minPercent) << hint.toStdString();
        EXPECT_LE(percent, c.maxPercent) << hint.toStdString();
    }
}

// No false alarms: every file the encoders wrote for the reader tests, in every format that
// states its length, is whole.
TEST(DamagedTracks, EveryWholeFileOfTheEncodersIsWhole)
{
    TrackReader reader;
    int files = 0;
    for (const char* folder : {"mpeg", "flac", "wav", "wavpack", "formats"}) {
        QDirIterator it(test::CorpusPath(QLatin1String(folder)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            TScanTrackInfo info;
            ASSERT_TRUE(reader.ReadTrack(path, false, info));
            EXPECT_LT(info.MissingShare, 0.01) << path.toStdString();
            ++files;
        }
    }
    EXPECT_GT(files, 30);
}

// Without a stated length nothing is judged: a VBR MP3 without a Xing header and an Ogg
// Vorbis file, both cut to 30 %, are ordinary tracks.
TEST(DamagedTracks, FilesThatStateNoLengthAreLeftAlone)
{
    QTemporaryDir dir;
    for (const char* relative : {"mpeg/vbr-v2-noxing.mp3", "vorbis/mono10s.ogg"}) {
        SCOPED_TRACE(relative);
        const QByteArray whole = corpusFile(relative);
        ASSERT_FALSE(whole.isEmpty());
        const QString name = QFileInfo(QLatin1String(relative)).fileName();
        const auto cut = albumOfOne(dir, name, whole.left(whole.size() * 3 / 10));
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->at(ColumnKey::Tracks)->text, QStringLiteral("1"));
        EXPECT_FALSE(cut->errorsHint->contains(QStringLiteral("повреждён"))) << cut->errorsHint->toStdString();
    }
}

} // namespace
