#include "CliRunner.h"
#include "Corpus.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// One album per format and a FLAC image with a sheet of twelve titles, by the real encoders
// (tests/corpus/make-corpus.sh, build_flac_vorbis_wav_wma_cases). The tracks of an album last
// 2 and 3 seconds.
struct AlbumCase {
    const char* folder;
    const char* media;
    const char* codec;
    const char* mode;       // with the sample rate (the default)
    const char* plainMode;  // with ExtModeInfo=0
    const char* bitrate;    // empty: checked apart
    const char* time;
    const char* tracks;
    const char* note;
    bool v1;                // code V1 reported
};

const AlbumCase Albums[] = {
    // Lossless and no image: the missing v1 group is no fault.
    {"flac/Band - 2004 - Lossless", "FLAC", "FLAC ", "Stereo/44100", "Stereo", "", "0:00:05", "2", "Tracks", false},
    {"image/Band - 2004 - Image", "FLAC", "FLAC ", "Stereo/44100", "Stereo", "", "0:00:24", "12", "Image & CUE", false},
    {"ogg/Band - 2004 - Vorbis", "OGG", "OggVorbis ", "2 ch/44100", "2 ch", "Nominal 112", "0:00:05", "2", "Tracks", true},
    {"wav/Band - 2004 - Wave", "WAV", "WAV Windows PCM", "Stereo/44100/16bit", "Stereo", "CBR 1411", "0:00:05", "2",
     "Tracks", false},
    // The whole files over the maximum bitrate of 128 kbit/s: a little more than the sound.
    {"wma/Band - 2004 - Windows", "WMA", "WMA Windows Media", "Stereo/44100", "Stereo", "128", "0:00:05", "2",
     "Tracks", true},
};

QString albumPath(const AlbumCase& album)
{
    return test::CorpusPath(QStringLiteral("formats/") + QString::fromUtf8(album.folder));
}

// The album rows of one scan of every album, by folder.
QHash<QString, QJsonObject> scan(const QStringList& options)
{
    QStringList args {QStringLiteral("scan"), QStringLiteral("--format"), QStringLiteral("json")};
    args += options;
    for (const AlbumCase& album : Albums)
        args.append(albumPath(album));
    const test::CliRun run = test::RunCli(args);
    if (run.exitCode != 0)
        return {};
    return test::ScanRowsByPath(run.out);
}

// SIZE in megabytes with two decimals, of the files on disk.
QString megabytesOnDisk(const QString& folder)
{
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.flac", "*.ogg", "*.wav", "*.wma"}, QDir::Files))
        bytes += file.size();
    return QString::number(double(bytes) / 1048576, 'f', 2).replace(u'.', u',');
}

TEST(CliScanFlacVorbisWavWma, OneAlbumPerFormat)
{
    const QHash<QString, QJsonObject> rows = scan({});
    ASSERT_EQ(rows.size(), std::size(Albums));
    for (const AlbumCase& album : Albums) {
        SCOPED_TRACE(album.folder);
        const QString path = albumPath(album);
        ASSERT_TRUE(rows.contains(path));
        const QJsonObject cells = rows.value(path);
        auto cell = [&](const char* key) { return cells.value(QLatin1String(key)).toString(); };
        EXPECT_EQ(cell("MEDIA"), QString::fromUtf8(album.media));
        EXPECT_EQ(cell("CODEC"), QString::fromUtf8(album.codec));
        EXPECT_EQ(cell("MODE"), QString::fromUtf8(album.mode));
        EXPECT_EQ(cell("TIME"), QString::fromUtf8(album.time));
        EXPECT_EQ(cell("TRACKS"), QString::fromUtf8(album.tracks));
        EXPECT_TRUE(cell("NOTE").startsWith(QString::fromUtf8(album.note))) << cell("NOTE").toStdString();
        // Ogg albums count their files' sizes, not the decoded stream's.
        EXPECT_EQ(cell("SIZE"), megabytesOnDisk(path));
        EXPECT_EQ(cell("ERRORS").split(u',').contains(u"V1"), album.v1) << cell("ERRORS").toStdString();
        EXPECT_FALSE(cell("ERRORS").contains(u'E'));
        if (*album.bitrate) {
            EXPECT_EQ(cell("BITRATE"), QString::fromUtf8(album.bitrate));
        } else {
            // FLAC: the average of the tracks' bitrates, without a type.
            bool number = false;
            const int kbps = cell("BITRATE").toInt(&number);
            EXPECT_TRUE(number) << cell("BITRATE").toStdString();
            EXPECT_GT(kbps, 100);
            EXPECT_LT(kbps, 1411);
        }
    }

    // ffmpeg numbers the WMA tracks in "WM/TrackNumber" only: the numbering is complete.
    const QString wmaErrors = rows.value(albumPath(Albums[4])).value(u"ERRORS").toString();
    EXPECT_FALSE(wmaErrors.split(u',').contains(u"N")) << wmaErrors.toStdString();

    // The image's v1 columns come from its sheet.
    const QJsonObject image = rows.value(albumPath(Albums[1]));
    EXPECT_EQ(image.value(u"ARTIST_1/CUE").toString(), QStringLiteral("Band"));
    EXPECT_EQ(image.value(u"ALBUM_1/CUE").toString(), QStringLiteral("Image"));
}

TEST(CliScanFlacVorbisWavWma, ModeWithoutTheSampleRate)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Settings.ini"));
    test::writeFile(settings, "[Scaner]\r\nExtModeInfo=0\r\n");
    const QHash<QString, QJsonObject> rows = scan({QStringLiteral("--settings"), settings});
    ASSERT_EQ(rows.size(), std::size(Albums));
    for (const AlbumCase& album : Albums)
        EXPECT_EQ(rows.value(albumPath(album)).value(u"MODE").toString(), QString::fromUtf8(album.plainMode)) << album.folder;
}

} // namespace
