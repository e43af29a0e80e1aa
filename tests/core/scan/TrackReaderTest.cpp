#include "scan/AudioFiles.h"
#include "scan/TrackReader.h"

#include "Corpus.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kelvaro;

namespace {

// One second of a tone (tests/corpus/make-corpus.sh, build_mpeg_cases), encoded as told.
struct CorpusCase {
    const char* file;
    int bitrate;     // as told to the encoder; 0 for VBR
    int sampleRate;
    const char* mode; // with the sample rate added
    const char* encoder;
    qint64 leadingTag; // bytes of tag before the stream and behind it, as the script wrote them
    qint64 trailingTags;
};

const CorpusCase CbrCases[] = {
    // LAME's "Info" header is not a VBR header; its signature is found in the last frames and
    // shows as the 8 characters "LAME3.10" allow.
    {"cbr128.mp3", 128, 44100, "Joint Stereo/44100", "LAME 3.10", 0, 0},
    {"cbr192.mp3", 192, 44100, "Joint Stereo/44100", "LAME 3.10", 0, 0},
    {"cbr320.mp3", 320, 44100, "Joint Stereo/44100", "LAME 3.10", 0, 0},
    {"stereo.mp3", 128, 44100, "Stereo/44100", "LAME 3.10", 0, 0},
    {"mono.mp3", 96, 44100, "Mono/44100", "LAME 3.10", 0, 0},
    {"mpeg2-22050.mp3", 64, 22050, "Joint Stereo/22050", "LAME 3.10", 0, 0},
    {"mpeg25-8000.mp3", 16, 8000, "Joint Stereo/8000", "LAME 3.10", 0, 0},
    // ffmpeg's Layer II encoder signs nothing; Layer II alone makes the guess.
    {"layer2.mp3", 192, 44100, "Stereo/44100", "QDesign", 0, 0},
    // 100 KB of ID3v2 tag in front and an ID3v1 tag behind are not audio.
    {"id3v2-100k.mp3", 128, 44100, "Joint Stereo/44100", "LAME 3.10", 102400, 128},
    // Nor are a Lyrics3 block of 100 bytes and the ID3v1 tag after it.
    {"lyrics3.mp3", 128, 44100, "Joint Stereo/44100", "LAME 3.10", 0, 228},
};

TEST(TrackReader, ReadsCbrStreamsAsTheEncoderWasTold)
{
    TrackReader reader;
    for (const CorpusCase& c : CbrCases) {
        SCOPED_TRACE(c.file);
        const QString path = test::CorpusPath(QStringLiteral("mpeg/") + QLatin1String(c.file));
        TScanTrackInfo info;
        ASSERT_TRUE(reader.ReadTrack(path, true, info));
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.FileName, QLatin1String(c.file));
        EXPECT_EQ(info.Codec, QStringLiteral("MP3"));
        EXPECT_EQ(info.Bitrate, c.bitrate);
        EXPECT_EQ(info.SampleRate, c.sampleRate);
        EXPECT_EQ(info.Mode, QLatin1String(c.mode));
        EXPECT_EQ(info.BitrateType, QStringLiteral("CBR"));
        EXPECT_EQ(info.Encoder, QLatin1String(c.encoder));
        EXPECT_EQ(info.FileSize, QFileInfo(path).size());
        // Every byte between the tags is audio at the told bitrate: one second of sound plus
        // the encoder's delay and padding.
        const double seconds = double(info.FileSize - c.leadingTag - c.trailingTags) * 8 / (c.bitrate * 1000);
        EXPECT_DOUBLE_EQ(info.Duration, seconds);
        EXPECT_GE(info.Duration, 1.0);
        EXPECT_LE(info.Duration, 1.2);
    }
}

TEST(TrackReader, ReadsVbrStreamsFromTheirXingHeader)
{
    struct Case {
        const char* file;
        const char* mode;
    } cases[] = {
        {"vbr-v2.mp3", "Joint Stereo/44100"},
        // ffmpeg writes the Xing frame itself, in plain stereo and signed "Lavf"; LAME's
        // signature in the frames names the encoder.
        {"ffmpeg-vbr.mp3", "Stereo/44100"},
    };
    TrackReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = test::CorpusPath(QStringLiteral("mpeg/") + QLatin1String(c.file));
        TScanTrackInfo info;
        ASSERT_TRUE(reader.ReadTrack(path, true, info));
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.BitrateType, QStringLiteral("VBR"));
        EXPECT_EQ(info.Encoder, QStringLiteral("LAME 3.10"));
        EXPECT_EQ(info.Mode, QLatin1String(c.mode));
        EXPECT_EQ(info.SampleRate, 44100);
        // The duration counts whole frames of 1152 samples.
        const double frames = info.Duration * 44100 / 1152;
        EXPECT_NEAR(frames, std::round(frames), 1e-9);
        EXPECT_GE(info.Duration, 1.0);
        EXPECT_LE(info.Duration, 1.1);
        // The average bitrate is that of the file's bytes over that time.
        EXPECT_NEAR(info.Bitrate, double(info.FileSize) * 8 / info.Duration / 1000, 1.0);
    }
}

TEST(TrackReader, TakesBothTagGroups)
{
    TrackReader reader;
    TScanTrackInfo info;
    ASSERT_TRUE(reader.ReadTrack(test::CorpusPath(QStringLiteral("mpeg/tagged.mp3")), false, info));
    ASSERT_TRUE(info.Valid);
    EXPECT_EQ(info.Mode, QStringLiteral("Joint Stereo"));

    // ID3v1 in Windows-1251.
    EXPECT_EQ(info.Track1, 4);
    EXPECT_EQ(info.Title1, QStringLiteral("Ночной звонок"));
    EXPECT_EQ(info.Artist1, QStringLiteral("Белая Полоса"));
    EXPECT_EQ(info.Album1, QStringLiteral("Северный ветер"));
    EXPECT_EQ(info.Year1, QStringLiteral("1996"));
    EXPECT_EQ(info.Comment1, QStringLiteral("Первый пресс"));
    EXPECT_EQ(info.Genre1, QStringLiteral("Rock"));

    // ID3v2 in UTF-16; the track as written.
    EXPECT_EQ(info.Track2, QStringLiteral("4/12"));
    EXPECT_EQ(info.Title2, QStringLiteral("Ночной звонок"));
    EXPECT_EQ(info.Artist2, QStringLiteral("Белая Полоса"));
    EXPECT_EQ(info.Album2, QStringLiteral("Северный ветер"));
    EXPECT_EQ(info.Year2, QStringLiteral("1996"));
    EXPECT_EQ(info.Comment2, QStringLiteral("Первый пресс"));
    EXPECT_EQ(info.Genre2, QStringLiteral("Rock"));
    EXPECT_TRUE(info.Url2.isEmpty());

    // A long Lyrics3 title stands for the cut ID3v1 one.
    ASSERT_TRUE(reader.ReadTrack(test::CorpusPath(QStringLiteral("mpeg/lyrics3.mp3")), false, info));
    EXPECT_EQ(info.Title1, QStringLiteral("A title far too long for the ID3v1 field"));
    EXPECT_EQ(info.Artist1, QStringLiteral("Singer"));
    EXPECT_EQ(info.Track1, 7);
}

TEST(TrackReader, EveryFileStartsFromAnEmptyRecord)
{
    QTemporaryDir dir;
    const QString tagged = test::CorpusPath(QStringLiteral("mpeg/tagged.mp3"));
    const QString noStream = dir.filePath(QStringLiteral("noise.mp3"));
    const QString notAudio = dir.filePath(QStringLiteral("notes.txt"));
    test::writeFile(noStream, QByteArray(5000, 'x') + test::readFile(tagged).right(128));
    test::writeFile(notAudio, test::readFile(tagged));

    TrackReader reader;
    for (const QString& path : {noStream, notAudio}) {
        SCOPED_TRACE(path.toStdString());
        TScanTrackInfo info;
        ASSERT_TRUE(reader.ReadTrack(tagged, true, info));
        ASSERT_TRUE(info.Valid);

        // Not a stream, or no reader for the extension: the file counts, with nothing but its name.
        ASSERT_TRUE(reader.ReadTrack(path, true, info));
        TScanTrackInfo expected;
        expected.FileName = QFileInfo(path).fileName();
        EXPECT_FALSE(info.Valid);
        EXPECT_EQ(info.Codec, expected.Codec);
        EXPECT_EQ(info.Mode, expected.Mode);
        EXPECT_EQ(info.Encoder, expected.Encoder);
        EXPECT_EQ(info.Bitrate, 0);
        EXPECT_EQ(info.FileSize, 0);
        EXPECT_EQ(info.Duration, 0.0);
        EXPECT_EQ(info.Track1, 0);
        EXPECT_TRUE(info.Title1.isEmpty());
        EXPECT_TRUE(info.Title2.isEmpty());
        EXPECT_EQ(info.FileName, expected.FileName);
    }

    // A file that is gone is skipped altogether.
    TScanTrackInfo info;
    ASSERT_TRUE(reader.ReadTrack(tagged, true, info));
    EXPECT_FALSE(reader.ReadTrack(dir.filePath(QStringLiteral("gone.mp3")), true, info));
    EXPECT_FALSE(info.Valid);
    EXPECT_TRUE(info.FileName.isEmpty());
    EXPECT_TRUE(info.Title1.isEmpty());
    EXPECT_FALSE(reader.ReadTrack(dir.path(), true, info));
}

TEST(TrackReader, ExtensionsCompareInLowerCase)
{
    QTemporaryDir dir;
    const QString upper = dir.filePath(QStringLiteral("TRACK.MP3"));
    ASSERT_TRUE(QFile::copy(test::CorpusPath(QStringLiteral("mpeg/cbr128.mp3")), upper));
    TrackReader reader;
    TScanTrackInfo info;
    ASSERT_TRUE(reader.ReadTrack(upper, true, info));
    EXPECT_TRUE(info.Valid);
    EXPECT_EQ(info.FileName, QStringLiteral("TRACK.MP3"));
    EXPECT_EQ(info.Codec, QStringLiteral("MP3"));
}

QStringList collect(const QString& root, const StopFlag& stop, SortedTextList list = {})
{
    CollectAudioFiles(FolderSnapshot::Take(root), AudioMasks(), list, stop);
    QStringList relative;
    for (const QString& file : list.items())
        relative.append(QDir(root).relativeFilePath(file));
    return relative;
}

TEST(CollectAudioFiles, ListsEveryAudioFileBelowTheFolderSortedByPath)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"CD2/01.mp3", "cd1/02.MP3", "cd1/01.mp3", "cd1/Bonus/Deep/01.flac", "b.ogg",
                                "cover.jpg", "RECYCLER/01.mp3", "System Volume Information/01.mp3", "mp3",
                                "Empty/"});
    const StopFlag stop {false};
    const QStringList expected {"b.ogg", "cd1/01.mp3", "cd1/02.MP3", "cd1/Bonus/Deep/01.flac", "CD2/01.mp3"};
    EXPECT_EQ(collect(dir.path(), stop), expected);
    // With a trailing "/" the paths are the same.
    EXPECT_EQ(collect(dir.path() + u'/', stop), expected);

    // Collecting into a list that already holds some of the files adds only the others.
    SortedTextList list;
    list.add(dir.path() + QStringLiteral("/CD1/01.MP3"));
    EXPECT_EQ(collect(dir.path(), stop, list).size(), 5);
}

TEST(CollectAudioFiles, StopsAtOnceAndSurvivesLinkLoops)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"a/01.mp3", "b/01.mp3"});
    ASSERT_TRUE(QFile::link(dir.path(), dir.filePath(QStringLiteral("a/loop"))));

    const StopFlag go {false};
    EXPECT_EQ(collect(dir.path(), go), (QStringList {"a/01.mp3", "b/01.mp3"}));

    // Stopped: the list keeps what it held.
    const StopFlag stop {true};
    SortedTextList list;
    list.add(QStringLiteral("/elsewhere/01.mp3"));
    CollectAudioFiles(FolderSnapshot::Take(dir.path()), AudioMasks(), list, stop);
    EXPECT_EQ(list.items(), QStringList {"/elsewhere/01.mp3"});

    EXPECT_TRUE(collect(dir.filePath(QStringLiteral("missing")), go).isEmpty());
}

// Every reader of a track reads through the one FileReader it is given, so a file held in
// memory reads exactly like the same file on disk, through libFLAC and libvorbisfile as well.
TEST(TrackReader, FileInMemoryReadsLikeTheFileOnDisk)
{
    TrackReader reader;
    int files = 0;
    QDirIterator it(test::CorpusDir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!AudioMasks().matches(it.fileName()))
            continue;
        SCOPED_TRACE(path.toStdString());
        TScanTrackInfo fromDisk;
        ASSERT_TRUE(reader.ReadTrack(path, true, fromDisk));
        TScanTrackInfo fromMemory;
        reader.ReadTrack(FileReader::fromBytes(test::readFile(path)), it.fileName(), true, fromMemory);
        EXPECT_EQ(fromMemory, fromDisk);
        ++files;
    }
    EXPECT_GT(files, 0);
}

} // namespace
