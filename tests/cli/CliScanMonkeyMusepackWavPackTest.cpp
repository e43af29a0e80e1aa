/*
 * Checks the scan rows of a Monkey's Audio, a WavPack and a Musepack album. The Monkey's Audio
 * album is written byte by byte into a temporary folder. The expected values for the other two are
 * read track by track with TrackReader before the scan, and the row must show the sum of their
 * sizes and their average bitrate. The same expectations are checked twice, with ExtModeInfo set
 * to 1 and to 0, and only the MODE cell is expected to differ between the two runs.
 */
#include "scan/TrackReader.h"

#include "../core/readers/AudioHeaderFixtures.h"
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

// The album rows of `kelvaro-cli scan --format json` by their PATH cell.
QHash<QString, QJsonObject> scanRows(const QString& settings, const QStringList& folders)
{
    // The settings and format options go before the folders, which are appended last.
    const test::CliRun run = test::RunCli(
        QStringList{QStringLiteral("scan"), QStringLiteral("--settings"), settings, QStringLiteral("--format"), QStringLiteral("json")}
        + folders);
    // On failure an empty map comes back, so the later ASSERT_TRUE(contains) stops the test after
    // the reported error.
    if (run.exitCode != 0) {
        ADD_FAILURE() << run.err.toStdString();
        return {};
    }
    return test::ScanRowsByPath(run.out);
}

// A Monkey's Audio album the way no encoder here could make it: two tracks of 60 s, 16-bit
// stereo at 44100 Hz ("Extra High", 3.99), each 750000 bytes of audio (100 kbit/s) and an APE
// tag.
void writeMonkeyAlbum(const QString& folder)
{
    // Each track is 750000 bytes before its tag and lasts 60 s, so 750000 × 8 / 60 = 100000 bit/s,
    // which is the "100" in the expected BITRATE.
    for (int n : {1, 2}) {
        const QByteArray stream = test::newHeader({.finalFrameBlocks = 65520, .totalFrames = 36, .bits = 16, .channels = 2, .sampleRate = 44100});
        const QByteArray tag = test::apeTag({{"Track", QByteArray::number(n)}, {"Title", "Song"}, {"Artist", "Band"},
                                             {"Album", "Monkey"}, {"Year", "2004"}, {"Genre", "Rock"}});
        // The header is padded with 0x33 bytes up to 750000 bytes, and the APE tag is appended
        // after that, giving "01 - Song.ape" and "02 - Song.ape".
        test::writeFile(QStringLiteral("%1/0%2 - Song.ape").arg(folder).arg(n), stream + QByteArray(750000 - stream.size(), '\x33') + tag);
    }
}

// Totals over a folder's files. encoder keeps the value from the last file read.
struct AlbumValues {
    qint64 size = 0;
    int bitrateSum = 0;
    int files = 0;
    QString encoder;
};

// What the tracks of a folder give one by one; the row must show their sum or average.
AlbumValues tracksOf(const QString& folder)
{
    AlbumValues values;
    TrackReader reader;
    // Only plain files are read, sorted by name. Every file in the folder is expected to be a
    // valid track.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        TScanTrackInfo info;
        reader.ReadTrack(file.filePath(), true, info);
        EXPECT_TRUE(info.Valid) << file.filePath().toStdString();
        values.size += file.size();
        values.bitrateSum += info.Bitrate;
        values.encoder = info.Encoder;
        ++values.files;
    }
    return values;
}

QString megabytes(qint64 bytes)
{
    // Divides by 1048576 and keeps two decimals with a comma, e.g. 1572864 bytes gives "1,50".
    return QString::number(double(bytes) / 1048576, 'f', 2).replace(u'.', u',');
}

} // namespace

TEST(CliScanMonkeyMusepackWavPack, OneAlbumPerFormat)
{
    QTemporaryDir dir;
    const QString monkey = dir.filePath(QStringLiteral("ape/Band - 2004 - Monkey"));
    writeMonkeyAlbum(monkey);
    const QString wavpack = test::CorpusPath(QStringLiteral("formats/wv/Band - 2004 - WavPack"));
    const QString musepack = test::CorpusPath(QStringLiteral("formats/mpc/Band - 2004 - Musepack"));
    // Read before the scan so the expected cells do not depend on the scan's output.
    const AlbumValues wv = tracksOf(wavpack);
    const AlbumValues mpc = tracksOf(musepack);
    ASSERT_EQ(wv.files, 2);
    // The expected bitrates below divide by 2, which is only correct for two tracks.
    ASSERT_EQ(mpc.files, 2);

    struct Row {
        QString path;
        const char* media;
        QString codec;
        const char* mode;
        const char* modeWithRate;
        QString bitrate;
        const char* time;
        QString size;
        // Only the Musepack row expects "V1" in ERRORS.
        bool v1; // only lossy albums want v1 tags
    } rows[] = {
        {monkey, "APE", QStringLiteral("Monkey's Audio 3.99"), "Stereo", "Stereo/44100/16bit",
         QStringLiteral("Extra High 100"), "0:02:00", megabytes(tracksOf(monkey).size), false},
        // The tracks are 2 and 3 seconds long.
        {wavpack, "WAVPack", QStringLiteral("WavPack lossless (normal)"), "Stereo", "Stereo/44100/16bit",
         QString::number(wv.bitrateSum / 2), "0:00:05", megabytes(wv.size), false},
        {musepack, "MPC", QStringLiteral("MusePack ") + mpc.encoder, "Joint Stereo", "Joint Stereo/44100",
         QString::number(mpc.bitrateSum / 2), "0:00:05", megabytes(mpc.size), true},
    };

    // ExtModeInfo=1 expects modeWithRate and ExtModeInfo=0 expects mode. All other cells must
    // match in both runs.
    for (const bool extModeInfo : {true, false}) {
        SCOPED_TRACE(extModeInfo ? "with sample rate" : "without sample rate");
        const QString settings = dir.filePath(extModeInfo ? QStringLiteral("with.ini") : QStringLiteral("without.ini"));
        test::writeFile(settings, extModeInfo ? "[Scaner]\r\nExtModeInfo=1\r\n" : "[Scaner]\r\nExtModeInfo=0\r\n");
        // The parent "ape" folder is scanned, and its album row is still keyed by the album
        // folder's own path.
        const QHash<QString, QJsonObject> scanned = scanRows(settings, {dir.filePath(QStringLiteral("ape")), wavpack, musepack});
        for (const Row& row : rows) {
            SCOPED_TRACE(row.media);
            ASSERT_TRUE(scanned.contains(row.path));
            const QJsonObject cells = scanned.value(row.path);
            const auto cell = [&cells](const char* key) { return cells.value(QLatin1String(key)).toString(); };
            EXPECT_EQ(cell("MEDIA"), QLatin1String(row.media));
            EXPECT_EQ(cell("CODEC"), row.codec);
            EXPECT_EQ(cell("MODE"), QLatin1String(extModeInfo ? row.modeWithRate : row.mode));
            EXPECT_EQ(cell("BITRATE"), row.bitrate);
            EXPECT_EQ(cell("TIME"), QLatin1String(row.time));
            EXPECT_EQ(cell("SIZE"), row.size);
            EXPECT_EQ(cell("TRACKS"), QStringLiteral("2"));
            EXPECT_EQ(cell("ERRORS").split(u',').contains(QStringLiteral("V1")), row.v1) << cell("ERRORS").toStdString();
            // Splitting on commas checks for a whole "E" code, so other codes that merely contain
            // the letter E do not count.
            EXPECT_FALSE(cell("ERRORS").split(u',').contains(QStringLiteral("E")));
        }
    }
}
