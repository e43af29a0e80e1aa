#include "scan/ScanDriver.h"

#include "Corpus.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class FixedVolume : public VolumeQuery {
public:
    VolumeInfo volumeOf(const QString&) const override { return {QStringLiteral("/"), QStringLiteral("ext4"), {}, 0}; }
};

// Every row of a scan of `root`, by album path.
QMap<QString, AlbumRowUpdate> scan(const QString& root)
{
    FixedVolume volume;
    AlbumAnalyzer analyzer(volume);
    ScanDriver driver(analyzer, volume);
    QMap<QString, AlbumRowUpdate> rows;
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&rows](const AlbumRowUpdate& row, int, int) {
        rows.insert(row.at(ColumnKey::Path)->text, row);
    });
    EXPECT_EQ(driver.RunScan(root, ScanOptions()), ScanDriver::Outcome::Completed);
    return rows;
}

QString cell(const QMap<QString, AlbumRowUpdate>& rows, const QString& path, ColumnKey key)
{
    const auto row = rows.constFind(path);
    return row != rows.cend() && row->at(key) ? row->at(key)->text : QStringLiteral("<unset>");
}

} // namespace

// A case-sensitive file system holds names that differ only in letter case side by side, and a
// folder link may point back up the tree; neither may lose or add tracks.
TEST(FileSystemQuirks, CaseTwinsLinksUpAndSheetsInAnotherCase)
{
    const QByteArray mp3 = test::readFile(test::CorpusPath(QStringLiteral("mpeg/cbr128.mp3")));
    const QByteArray flac = test::readFile(test::CorpusPath(QStringLiteral("flac/stereo16.flac")));
    ASSERT_FALSE(mp3.isEmpty());
    ASSERT_FALSE(flac.isEmpty());
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char* file : {"b/01 - Song.mp3", "B/01 - Song.mp3", "Twins/01 - Song.mp3", "Twins/01 - Song.MP3",
                             "Linked/01 - Song.mp3", "Sibling/01 - One.mp3", "Sibling/02 - Two.mp3"})
        test::writeFile(root + u'/' + QLatin1String(file), mp3);
    ASSERT_TRUE(QFile::link(QStringLiteral(".."), root + QStringLiteral("/Linked/up")));
    test::writeFile(root + QStringLiteral("/Image/Album.flac"), flac);
    test::writeFile(root + QStringLiteral("/Image/Album.cue"),
                    "PERFORMER \"Band\"\r\nTITLE \"Image\"\r\nFILE \"ALBUM.FLAC\" WAVE\r\n"
                    "  TRACK 01 AUDIO\r\n    TITLE \"One\"\r\n    INDEX 01 00:00:00\r\n");

    const auto rows = scan(root);
    EXPECT_EQ(rows.size(), 6) << rows.keys().join(u' ').toStdString();
    // "b" and "B" are two albums.
    EXPECT_EQ(cell(rows, root + QStringLiteral("/b"), ColumnKey::Tracks), QStringLiteral("1"));
    EXPECT_EQ(cell(rows, root + QStringLiteral("/B"), ColumnKey::Tracks), QStringLiteral("1"));
    // Two files differing in the extension's case are two tracks, and the size is that of two.
    EXPECT_EQ(cell(rows, root + QStringLiteral("/Twins"), ColumnKey::Tracks), QStringLiteral("2"));
    EXPECT_EQ(cell(rows, root + QStringLiteral("/Twins"), ColumnKey::Size),
              cell(rows, root + QStringLiteral("/Sibling"), ColumnKey::Size));
    // The link back up adds neither the album's own track again nor its siblings' tracks.
    EXPECT_EQ(cell(rows, root + QStringLiteral("/Linked"), ColumnKey::Tracks), QStringLiteral("1"));
    // The sheet names "ALBUM.FLAC"; "Album.flac" is taken for it and read as the image.
    const QString image = root + QStringLiteral("/Image");
    EXPECT_FALSE(cell(rows, image, ColumnKey::Errors).contains(QStringLiteral("С")))
        << cell(rows, image, ColumnKey::Errors).toStdString();
    EXPECT_EQ(cell(rows, image, ColumnKey::Media), QStringLiteral("FLAC"));
}
