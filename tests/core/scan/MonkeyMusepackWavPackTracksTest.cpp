/*
 * Tests TrackReader on Monkey's Audio, Musepack and WavPack. Corpus files from the real encoders
 * check codec, mode, encoder, sample rate, duration and bitrate. Byte-built files from the header
 * fixtures pin exact numbers: how the bitrate is truncated or rounded, which tag feeds the v1 or
 * the v2 group, when a stream counts as invalid, and how files of another format under these
 * extensions are treated. The read helper flags a failed ReadTrack but still returns whatever was
 * filled in. ByteBuiltTracks gives each test a scratch folder and one reader.
 */
#include "scan/TrackReader.h"

#include "../readers/AudioHeaderFixtures.h"
#include "Corpus.h"
#include "TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using namespace kelvaro;

namespace {

// The corpus files are two seconds of a 44100 Hz tone (tests/corpus/make-corpus.sh,
// build_wavpack_musepack_cases), so a file's bitrate is its audio bytes over 2 s.
int kbpsOverTwoSeconds(qint64 bytes)
{
    // For example, 64000 bytes give 64000 × 8 / 2 / 1000 = 256 kbit/s. Under the default rounding
    // mode nearbyint rounds halves to even.
    return int(std::nearbyint(double(bytes) * 8 / 2 / 1000));
}

// With extModeInfo false, Mode names only the channels ("Stereo"), as the checks on extra.wv and
// 01.ape show.
TScanTrackInfo read(TrackReader& reader, const QString& path, bool extModeInfo = true)
{
    TScanTrackInfo info;
    EXPECT_TRUE(reader.ReadTrack(path, extModeInfo, info)) << path.toStdString();
    return info;
}

TEST(WavPackTracks, ReadWhatTheEncoderWasTold)
{
    struct Case {
        const char* file;
        const char* mode;
        const char* encoder;
    } cases[] = {
        {"default.wv", "Stereo/44100/16bit", "lossless (normal)"},
        {"high.wv", "Stereo/44100/16bit", "lossless (high)"},
        {"fast.wv", "Stereo/44100/16bit", "lossless (fast)"},
        {"hybrid.wv", "Stereo/44100/16bit", "hybrid lossy"},
        {"mono.wv", "Mono/44100/16bit", "lossless (normal)"},
    };
    TrackReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = test::CorpusPath(QStringLiteral("wavpack/") + QLatin1String(c.file));
        const TScanTrackInfo info = read(reader, path);
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.Codec, QStringLiteral("WAVPack"));
        EXPECT_EQ(info.Mode, QLatin1String(c.mode));
        EXPECT_EQ(info.Encoder, QLatin1String(c.encoder));
        // Neither the lossless nor the hybrid WavPack modes give a bitrate type.
        EXPECT_TRUE(info.BitrateType.isEmpty());
        EXPECT_EQ(info.SampleRate, 44100);
        EXPECT_DOUBLE_EQ(info.Duration, 2.0);
        EXPECT_EQ(info.FileSize, QFileInfo(path).size());
        // The whole file size, header included, is taken as audio in the expected bitrate.
        EXPECT_EQ(info.Bitrate, kbpsOverTwoSeconds(info.FileSize));
    }

    // The extra setting writes its configuration block in another shape; the search for the
    // speed byte finds none, or a chance pair in the audio.
    const TScanTrackInfo extra = read(reader, test::CorpusPath(QStringLiteral("wavpack/extra.wv")), false);
    EXPECT_TRUE(extra.Valid);
    EXPECT_TRUE(extra.Encoder.startsWith(QStringLiteral("lossless"))) << extra.Encoder.toStdString();
    EXPECT_EQ(extra.Mode, QStringLiteral("Stereo"));

    // The hybrid stream was asked for 256 kbit/s; its header blocks and the correction-less
    // residue put it somewhat above.
    const TScanTrackInfo hybrid = read(reader, test::CorpusPath(QStringLiteral("wavpack/hybrid.wv")));
    // For a two-second file, 256 kbit/s means at least 64000 bytes.
    EXPECT_GE(hybrid.Bitrate, 256);
    EXPECT_LE(hybrid.Bitrate, 320);
}

TEST(MusepackTracks, ReadStreamVersion8AsTheEncoderWroteIt)
{
    struct Case {
        const char* file;
        const char* mode;
    } cases[] = {
        {"stereo.mpc", "Joint Stereo/44100"},
        {"mono.mpc", "Mono/44100"},
    };
    TrackReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = test::CorpusPath(QStringLiteral("musepack/") + QLatin1String(c.file));
        const TScanTrackInfo info = read(reader, path);
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.Codec, QStringLiteral("MPC"));
        EXPECT_EQ(info.Mode, QLatin1String(c.mode));
        EXPECT_TRUE(info.BitrateType.isEmpty());
        // Every encoder Debian ships is a stable 1.x release.
        EXPECT_TRUE(info.Encoder.startsWith(QStringLiteral("1.")) && info.Encoder.endsWith(QStringLiteral(" Release")))
            << info.Encoder.toStdString();
        EXPECT_EQ(info.SampleRate, 44100);
        EXPECT_DOUBLE_EQ(info.Duration, 2.0);
        EXPECT_EQ(info.FileSize, QFileInfo(path).size());
        EXPECT_EQ(info.Bitrate, kbpsOverTwoSeconds(info.FileSize));
    }
}

TEST(ApeTaggedTracks, TakeTheV2GroupFromTheApeTag)
{
    struct Case {
        const char* file;
        const char* untagged; // the same stream without the tag
        const char* title;
        const char* track;
        const char* comment;
    } cases[] = {
        {"wavpack/tagged.wv", "wavpack/default.wv", "Прилив", "3/9", "Живьём"},
        {"musepack/tagged.mpc", "musepack/stereo.mpc", "Отлив", "4", "Студия"},
    };
    TrackReader reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const TScanTrackInfo info = read(reader, test::CorpusPath(QLatin1String(c.file)));
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.Track2, QString::fromUtf8(c.track));
        EXPECT_EQ(info.Title2, QString::fromUtf8(c.title));
        EXPECT_EQ(info.Artist2, QStringLiteral("Ясный День"));
        EXPECT_EQ(info.Album2, QStringLiteral("Волны"));
        EXPECT_EQ(info.Year2, QStringLiteral("2010"));
        EXPECT_EQ(info.Comment2, QString::fromUtf8(c.comment));
        EXPECT_EQ(info.Genre2, QStringLiteral("Jazz"));
        EXPECT_TRUE(info.Url2.isEmpty());
        // Neither file has an ID3v2 tag: the v1 group stays empty.
        EXPECT_EQ(info.Track1, 0);
        EXPECT_TRUE(info.Title1.isEmpty());
        // The tag is not audio.
        EXPECT_EQ(info.Bitrate, read(reader, test::CorpusPath(QLatin1String(c.untagged))).Bitrate);
    }
}

class ByteBuiltTracks : public ::testing::Test {
protected:
    // Writes the bytes under that name in the scratch folder and returns the file's path.
    QString file(const QString& name, const QByteArray& bytes) { return scratch.file(bytes, name); }

    test::Scratch scratch;
    TrackReader reader;
};

TEST_F(ByteBuiltTracks, MonkeysAudio)
{
    // 10 s (5 full frames of 73728 blocks and 72360 in the last) over 81125 bytes of audio:
    // 64.9 kbit/s, which the record truncates.
    const QByteArray stream = test::newHeader({.finalFrameBlocks = 72360, .totalFrames = 6, .bits = 16, .channels = 2, .sampleRate = 44100});
    const QByteArray ape = test::apeTag({{"Track", "7"}, {"Title", QStringLiteral("Прилив").toUtf8()}, {"Artist", "Band"},
                                         {"Album", "Waves"}, {"Year", "2010"}, {"Comment", "Live"},
                                         {"Copyright", "http://band.example"}, {"Genre", "Jazz"}});
    // The filler brings the stream to exactly 81125 bytes before the tag, whatever the header's
    // own size.
    const QString path = file(QStringLiteral("01.ape"), stream + QByteArray(81125 - stream.size(), '\x33') + ape);

    TScanTrackInfo info = read(reader, path);
    EXPECT_TRUE(info.Valid);
    EXPECT_EQ(info.Codec, QStringLiteral("APE"));
    EXPECT_EQ(info.Mode, QStringLiteral("Stereo/44100/16bit"));
    EXPECT_EQ(info.Bitrate, 64);
    EXPECT_EQ(info.BitrateType, QStringLiteral("Extra High"));
    EXPECT_EQ(info.Encoder, QStringLiteral("3.99"));
    EXPECT_EQ(info.SampleRate, 44100);
    EXPECT_DOUBLE_EQ(info.Duration, 10.0);
    // The file size counts the tag as well, although the bitrate does not.
    EXPECT_EQ(info.FileSize, 81125 + ape.size());
    EXPECT_EQ(info.Track2, QStringLiteral("7"));
    EXPECT_EQ(info.Title2, QStringLiteral("Прилив"));
    EXPECT_EQ(info.Artist2, QStringLiteral("Band"));
    EXPECT_EQ(info.Album2, QStringLiteral("Waves"));
    EXPECT_EQ(info.Year2, QStringLiteral("2010"));
    EXPECT_EQ(info.Comment2, QStringLiteral("Live"));
    EXPECT_EQ(info.Url2, QStringLiteral("http://band.example"));
    EXPECT_EQ(info.Genre2, QStringLiteral("Jazz"));

    EXPECT_EQ(read(reader, path, false).Mode, QStringLiteral("Stereo"));
    const QString mono = file(QStringLiteral("02.ape"), test::newHeader({.sampleRate = 48000}));
    // The fixture's defaults for the fields not given here make a mono 24-bit stream.
    EXPECT_EQ(read(reader, mono).Mode, QStringLiteral("Mono/48000/24bit"));
    // More than two channels have no name: a usable track without a mode.
    info = read(reader, file(QStringLiteral("03.ape"), test::newHeader({.channels = 6})));
    EXPECT_TRUE(info.Valid);
    EXPECT_TRUE(info.Mode.isEmpty());
}

TEST_F(ByteBuiltTracks, MusepackVersion7TakesTheV1GroupFromItsId3v2Tag)
{
    struct Case {
        const char* name;
        QByteArray track;
        int track1;
    } cases[] = {
        {"Latin-1", test::latin1Text("5"), 5},
        {"UTF-16", test::utf16Text(QStringLiteral("5")), 5},
        {"of a total", test::latin1Text("5/12"), 0},
        {"not a number", test::latin1Text("five"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray tag = test::id3v2Tag(3, test::id3v2Frame(3, "TIT2", test::utf16Text(QStringLiteral("Прилив")))
                                                     + test::id3v2Frame(3, "TPE1", test::latin1Text("Band"))
                                                     + test::id3v2Frame(3, "TALB", test::latin1Text("Waves"))
                                                     + test::id3v2Frame(3, "TYER", test::latin1Text("2010"))
                                                     + test::id3v2Frame(3, "TCON", test::latin1Text("Jazz"))
                                                     + test::id3v2Frame(3, "TRCK", c.track));
        // The ID3v2 tag comes before the stream and is not counted as audio, so the bitrate comes
        // out at exactly 160.
        const TScanTrackInfo info = read(reader, file(QStringLiteral("01.mpc"), tag + test::sv7Header({}) + QByteArray(160 * 1440 - 32, '\x33')));
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.Codec, QStringLiteral("MPC"));
        EXPECT_EQ(info.Mode, QStringLiteral("Joint Stereo/44100"));
        EXPECT_EQ(info.Bitrate, 160);
        EXPECT_EQ(info.Encoder, QStringLiteral("1.15 --Alpha--"));
        EXPECT_EQ(info.Track1, c.track1);
        EXPECT_EQ(info.Title1, QStringLiteral("Прилив"));
        EXPECT_EQ(info.Artist1, QStringLiteral("Band"));
        EXPECT_EQ(info.Album1, QStringLiteral("Waves"));
        EXPECT_EQ(info.Year1, QStringLiteral("2010"));
        EXPECT_EQ(info.Genre1, QStringLiteral("Jazz"));
        EXPECT_TRUE(info.Title2.isEmpty());
    }

    // A stream at an implausible 500 kbit/s is read but is not a usable track.
    const TScanTrackInfo corrupted = read(reader, file(QStringLiteral("02.mpc"), test::sv7Header({}) + QByteArray(500 * 1440 - 32, '\x33')));
    // The codec and bitrate are still filled in even though the track is not valid.
    EXPECT_FALSE(corrupted.Valid);
    EXPECT_EQ(corrupted.Codec, QStringLiteral("MPC"));
    EXPECT_EQ(corrupted.Bitrate, 500);
}

TEST_F(ByteBuiltTracks, WavPackBitrateRoundsHalvesToEven)
{
    // 10 s of stream: 1250 bytes a kbit/s, so these are 100.5 and 101.5 kbit/s.
    const std::pair<int, int> cases[] = {{125625, 100}, {126875, 102}};
    for (const auto& [bytes, kbps] : cases) {
        SCOPED_TRACE(bytes);
        const QByteArray header = test::blockHeader({});
        // The filler makes the file exactly `bytes` long, header included, so the header's bytes
        // count toward the bitrate.
        const TScanTrackInfo info = read(reader, file(QStringLiteral("01.wv"), header + QByteArray(bytes - header.size(), '\x33')));
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.Bitrate, kbps);
    }
}

TEST_F(ByteBuiltTracks, OtherFilesUnderTheseExtensionsAreNoTracks)
{
    const QByteArray mp3 = test::readFile(test::CorpusPath(QStringLiteral("mpeg/cbr128.mp3")));
    ASSERT_FALSE(mp3.isEmpty());
    for (const char* name : {"x.ape", "x.mpc", "x.wv"}) {
        SCOPED_TRACE(name);
        // MP3 bytes under these names give no codec and no valid track: the reader goes by the
        // file's contents, not only by its extension.
        const TScanTrackInfo info = read(reader, file(QLatin1String(name), mp3));
        EXPECT_FALSE(info.Valid);
        EXPECT_TRUE(info.Codec.isEmpty());
    }

    // Extensions compare in lower case.
    const QString upper = scratch.path(QStringLiteral("TRACK.WV"));
    // A real WavPack file is copied under an upper-case name to check that the extension's case
    // does not matter.
    ASSERT_TRUE(QFile::copy(test::CorpusPath(QStringLiteral("wavpack/default.wv")), upper));
    EXPECT_EQ(read(reader, upper).Codec, QStringLiteral("WAVPack"));
}

} // namespace
