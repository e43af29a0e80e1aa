#include "scan/TrackReader.h"

#include "Corpus.h"
#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Files of tests/corpus/make-corpus.sh (build_flac_vorbis_wav_wma_cases): one second of tone
// unless said otherwise.
struct StreamCase {
    const char* file;
    const char* codec;
    const char* mode;     // without the option
    const char* extMode;  // with it
    const char* bitrateType;
    const char* encoder;
    quint32 sampleRate;
    double duration;
};

const StreamCase StreamCases[] = {
    {"flac/tagged.flac", "FLAC", "Stereo", "Stereo/44100", "", "Кодер 1.2", 44100, 1.0},
    {"flac/hires24-96k.flac", "FLAC", "Stereo", "Stereo/96000", "", "", 96000, 1.0},
    {"flac/mono.flac", "FLAC", "Mono", "Mono/44100", "", "", 44100, 1.0},
    // Ten seconds: the input's whole seconds.
    {"vorbis/mono10s.ogg", "OGG", "1 ch", "1 ch/44100", "Nominal", "", 44100, 10.0},
    {"wav/pcm16.wav", "WAV", "Stereo", "Stereo/44100/16bit", "CBR", "Windows PCM", 44100, 1.0},
    // WAVE_FORMAT_EXTENSIBLE has no format text.
    {"wav/extensible24.wav", "WAV", "Stereo", "Stereo/44100/24bit", "CBR", "", 44100, 1.0},
    // The whole file over the maximum bitrate of 128 kbit/s.
    {"wma/tagged.wma", "WMA", "Stereo", "Stereo/44100", "", "Windows Media", 44100, -1},
};

TEST(TrackReaderFlacVorbisWavWma, StreamFieldsOfEachFormat)
{
    TrackReader reader;
    for (const StreamCase& c : StreamCases) {
        SCOPED_TRACE(c.file);
        const QString path = test::CorpusPath(QString::fromLatin1(c.file));
        TScanTrackInfo info;
        ASSERT_TRUE(reader.ReadTrack(path, false, info));
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.Mode, QString::fromUtf8(c.mode));
        ASSERT_TRUE(reader.ReadTrack(path, true, info));
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.FileName, QFileInfo(path).fileName());
        EXPECT_EQ(info.Codec, QString::fromUtf8(c.codec));
        EXPECT_EQ(info.Mode, QString::fromUtf8(c.extMode));
        EXPECT_EQ(info.BitrateType, QString::fromUtf8(c.bitrateType));
        EXPECT_EQ(info.Encoder, QString::fromUtf8(c.encoder));
        EXPECT_GT(info.Bitrate, 0);
        EXPECT_EQ(info.SampleRate, c.sampleRate);
        // Every size is the file's on disk: for Ogg not the decoded size, for WAV the RIFF
        // header's, which ffmpeg writes true.
        EXPECT_EQ(info.FileSize, QFileInfo(path).size());
        if (c.duration > 0) {
            EXPECT_DOUBLE_EQ(info.Duration, c.duration);
        } else {
            EXPECT_DOUBLE_EQ(info.Duration, info.FileSize * 8 / 128000.0);
        }
        // None of these formats has a v1 group.
        EXPECT_EQ(info.Track1, 0);
        EXPECT_TRUE(info.Title1.isEmpty());
        EXPECT_TRUE(info.Url2.isEmpty());
    }
}

TEST(TrackReaderFlacVorbisWavWma, BitratesInKbitPerSecond)
{
    const QPair<const char*, int> cases[] = {
        // 1411.2 and 2116.8 kbit/s, rounded.
        {"wav/pcm16.wav", 1411},
        {"wav/extensible24.wav", 2117},
        {"wma/tagged.wma", 128},
    };
    TrackReader reader;
    for (const auto& [file, bitrate] : cases) {
        TScanTrackInfo info;
        ASSERT_TRUE(reader.ReadTrack(test::CorpusPath(QString::fromLatin1(file)), true, info));
        EXPECT_EQ(info.Bitrate, bitrate) << file;
    }

    // Ogg: the nominal bitrate in kbit/s, about what -q 3 aims at for mono; FLAC: the audio
    // bytes over the time, well below the 1411 kbit/s of the PCM.
    TScanTrackInfo info;
    ASSERT_TRUE(reader.ReadTrack(test::CorpusPath(QStringLiteral("vorbis/mono10s.ogg")), true, info));
    EXPECT_GE(info.Bitrate, 48);
    EXPECT_LE(info.Bitrate, 112);
    ASSERT_TRUE(reader.ReadTrack(test::CorpusPath(QStringLiteral("flac/stereo16.flac")), true, info));
    EXPECT_GT(info.Bitrate, 100);
    EXPECT_LT(info.Bitrate, 1411);
}

TEST(TrackReaderFlacVorbisWavWma, TagTextsOfTheV2Group)
{
    struct Case {
        const char* file;
        const char* track;
        const char* title;
        const char* artist;
        const char* album;
        const char* year;
        const char* genre;
    } cases[] = {
        // The first of two ARTIST comments.
        {"flac/tagged.flac", "3", "Первая", "Первый", "Альбом", "2004", "Rock"},
        // An empty TITLE and the last of three ARTIST comments.
        {"vorbis/mono10s.ogg", "7", "", "Third", "Десять секунд", "2011", "Ambient"},
        // ffmpeg stores the track as "WM/TrackNumber" only.
        {"wma/tagged.wma", "3", "Заголовок", "Band", "Album", "2004", "Rock"},
    };
    TrackReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TScanTrackInfo info;
        ASSERT_TRUE(reader.ReadTrack(test::CorpusPath(QString::fromLatin1(c.file)), true, info));
        ASSERT_TRUE(info.Valid);
        EXPECT_EQ(info.Track2, QString::fromUtf8(c.track));
        EXPECT_EQ(info.Title2, QString::fromUtf8(c.title));
        EXPECT_EQ(info.Artist2, QString::fromUtf8(c.artist));
        EXPECT_EQ(info.Album2, QString::fromUtf8(c.album));
        EXPECT_EQ(info.Year2, QString::fromUtf8(c.year));
        EXPECT_EQ(info.Genre2, QString::fromUtf8(c.genre));
        EXPECT_TRUE(info.Comment2.isEmpty());
        EXPECT_TRUE(info.Url2.isEmpty());
    }
}

TEST(TrackReaderFlacVorbisWavWma, UnusableFilesAndTheirExtensions)
{
    QTemporaryDir dir;
    const QString upper = dir.filePath(QStringLiteral("Track.FLAC"));
    ASSERT_TRUE(QFile::copy(test::CorpusPath(QStringLiteral("flac/mono.flac")), upper));

    TrackReader reader;
    TScanTrackInfo info;
    ASSERT_TRUE(reader.ReadTrack(upper, true, info));
    EXPECT_TRUE(info.Valid);
    EXPECT_EQ(info.Codec, QStringLiteral("FLAC"));

    // An Ogg file that holds FLAC and a ".flac" file that holds MP3 are not usable tracks;
    // nor is a WAV or WMA file whose header is something else.
    const QString wrongWav = dir.filePath(QStringLiteral("wrong.wav"));
    const QString wrongWma = dir.filePath(QStringLiteral("wrong.wma"));
    ASSERT_TRUE(QFile::copy(test::CorpusPath(QStringLiteral("wma/tagged.wma")), wrongWav));
    ASSERT_TRUE(QFile::copy(test::CorpusPath(QStringLiteral("wav/pcm16.wav")), wrongWma));
    for (const QString& path : {test::CorpusPath(QStringLiteral("flac/flac-in-ogg.ogg")),
                                test::CorpusPath(QStringLiteral("flac/really-mp3.flac")), wrongWav, wrongWma}) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(reader.ReadTrack(upper, true, info));
        ASSERT_TRUE(reader.ReadTrack(path, true, info));
        EXPECT_FALSE(info.Valid);
        EXPECT_TRUE(info.Codec.isEmpty());
        EXPECT_TRUE(info.Mode.isEmpty());
        EXPECT_EQ(info.FileSize, 0);
    }
}

TEST(TrackReaderFlacVorbisWavWma, FlacWithoutReadableTagsIsStillATrack)
{
    // Cut inside the padding at the end of the metadata: our own parser reads the stream
    // information, libFLAC never gets to the end of the metadata.
    const QByteArray tagged = test::readFile(test::CorpusPath(QStringLiteral("flac/tagged.flac")));
    const qsizetype padding = tagged.lastIndexOf(QByteArray(2000, '\0'));
    ASSERT_GT(padding, 0);
    QTemporaryDir dir;
    const QString cut = dir.filePath(QStringLiteral("cut.flac"));
    test::writeFile(cut, tagged.left(padding + 1000));

    TrackReader reader;
    TScanTrackInfo info;
    ASSERT_TRUE(reader.ReadTrack(cut, true, info));
    EXPECT_TRUE(info.Valid);
    EXPECT_EQ(info.Mode, QStringLiteral("Stereo/44100"));
    EXPECT_EQ(info.Encoder, QStringLiteral("Кодер 1.2"));
    EXPECT_EQ(info.FileSize, padding + 1000);
    EXPECT_TRUE(info.Title2.isEmpty());
    EXPECT_TRUE(info.Artist2.isEmpty());
    EXPECT_TRUE(info.Track2.isEmpty());
}

} // namespace
