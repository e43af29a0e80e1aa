#include "scan/ScanDriver.h"

#include "io/NativePath.h"

#include "Corpus.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelvaro;

namespace {

class FixedVolume : public VolumeQuery {
public:
    VolumeInfo volumeOf(const QString&) const override { return {QStringLiteral("/"), QStringLiteral("ext4"), {}, 0}; }
};

// Every row of a scan of `root`, by album path.
QMap<QString, AlbumRowUpdate> scan(const QString& root, int jobs = 0)
{
    FixedVolume volume;
    AlbumAnalyzer analyzer(volume);
    ScanDriver driver(analyzer, volume);
    driver.setJobs(jobs);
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

// What lies above an album's folder is remembered for a scan, by the album's parent. A folder
// moved before the next scan is seen where it is then: the link "up2 -> ../.." that led to the
// collection's root now leads to the new folder above, whose stray track must not join the album.
TEST(FileSystemQuirks, FoldersMovedBetweenScansAreSeenWhereTheyAreNow)
{
    const QByteArray mp3 = test::readFile(test::CorpusPath(QStringLiteral("mpeg/cbr128.mp3")));
    ASSERT_FALSE(mp3.isEmpty());
    QTemporaryDir dir;
    const QString root = dir.path();
    test::writeFile(root + QStringLiteral("/Shelf/Album/01 - Song.mp3"), mp3);
    ASSERT_TRUE(QFile::link(QStringLiteral("../.."), root + QStringLiteral("/Shelf/Album/up2")));
    ASSERT_EQ(cell(scan(root, 1), root + QStringLiteral("/Shelf/Album"), ColumnKey::Tracks), QStringLiteral("1"));

    test::writeFile(root + QStringLiteral("/Box/stray.mp3"), mp3);
    ASSERT_TRUE(QDir(root).rename(QStringLiteral("Shelf"), QStringLiteral("Box/Shelf")));
    const auto rows = scan(root, 1);
    EXPECT_EQ(cell(rows, root + QStringLiteral("/Box/Shelf/Album"), ColumnKey::Tracks), QStringLiteral("1"));
}

// An album reached through a link lies below the link's target's parent, not below the folder
// holding the link: its "up -> .." leads to that real parent, whose other album must not join.
TEST(FileSystemQuirks, AnAlbumReachedThroughALinkIsGuardedByItsRealParent)
{
    const QByteArray mp3 = test::readFile(test::CorpusPath(QStringLiteral("mpeg/cbr128.mp3")));
    ASSERT_FALSE(mp3.isEmpty());
    QTemporaryDir dir;
    const QString root = dir.path();
    test::writeFile(root + QStringLiteral("/Elsewhere/Album/01 - Song.mp3"), mp3);
    test::writeFile(root + QStringLiteral("/Elsewhere/Other/01 - Song.mp3"), mp3);
    ASSERT_TRUE(QFile::link(QStringLiteral(".."), root + QStringLiteral("/Elsewhere/Album/up")));
    ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("Music")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../Elsewhere/Album"), root + QStringLiteral("/Music/Linked album")));
    for (const int jobs : {1, 2}) {
        const auto rows = scan(root + QStringLiteral("/Music"), jobs);
        EXPECT_EQ(cell(rows, root + QStringLiteral("/Music/Linked album"), ColumnKey::Tracks), QStringLiteral("1"));
    }
}

// Folders and files copied from Windows archives and FAT drives keep names in Windows-1251 or
// CP866 bytes. Such albums are rows with their tracks read, shown through the code page.
TEST(FileSystemQuirks, NamesThatAreNotUtf8)
{
    const QByteArray mp3 = test::readFile(test::CorpusPath(QStringLiteral("mpeg/cbr128.mp3")));
    ASSERT_FALSE(mp3.isEmpty());
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    const auto put = [&](const QByteArray& folder, const QByteArray& file) {
        ASSERT_TRUE(::mkdir((root + '/' + folder).constData(), 0755) == 0 || errno == EEXIST);
        const int fd = ::open((root + '/' + folder + '/' + file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, mp3.constData(), size_t(mp3.size())), mp3.size());
        ::close(fd);
    };
    // "Альбом" in Windows-1251, holding a track and a sub-folder whose name is UTF-8.
    put("\xC0\xEB\xFC\xE1\xEE\xEC", "01 - Song.mp3");
    put("\xC0\xEB\xFC\xE1\xEE\xEC/CD2", "01 - Song.mp3");
    // "01 - Песня.mp3" in CP866 beside a UTF-8 name, in a folder with a UTF-8 name.
    put("Cp866", "01 - \x8F\xA5\xE1\xAD\xEF.mp3");
    put("Cp866", "02 - Song.mp3");
    put("Plain", "01 - Song.mp3");

    const auto rows = scan(dir.path());
    const QString windows1251 = dir.path() + QStringLiteral("/Альбом");
    const QString cp866 = dir.path() + QStringLiteral("/Cp866");
    const QString plain = dir.path() + QStringLiteral("/Plain");
    EXPECT_EQ(rows.keys(), QStringList({cp866, plain, windows1251}));
    EXPECT_EQ(cell(rows, windows1251, ColumnKey::Tracks), QStringLiteral("2"));
    EXPECT_EQ(cell(rows, cp866, ColumnKey::Tracks), QStringLiteral("2"));
    // The tracks are read, not only counted: the same file gives the same stream and tags.
    for (const ColumnKey key : {ColumnKey::Media, ColumnKey::Bitrate, ColumnKey::Artist2, ColumnKey::Album2}) {
        EXPECT_EQ(cell(rows, windows1251, key), cell(rows, plain, key));
        EXPECT_EQ(cell(rows, cp866, key), cell(rows, plain, key));
    }
    EXPECT_EQ(cell(rows, windows1251, ColumnKey::Size), cell(rows, cp866, ColumnKey::Size));
    EXPECT_EQ(cell(rows, windows1251, ColumnKey::Time), cell(rows, cp866, ColumnKey::Time));
    EXPECT_NE(cell(rows, windows1251, ColumnKey::Time), cell(rows, plain, ColumnKey::Time));

    // A rescan finds the folder by the name shown and reads it again.
    FixedVolume volume;
    AlbumAnalyzer analyzer(volume);
    const StopFlag stop {false};
    const auto again = analyzer.AnalyzeAlbum(windows1251, ScanOptions(), stop);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->at(ColumnKey::Tracks)->text, QStringLiteral("2"));
    EXPECT_TRUE(IsNativeFolder(windows1251));
}
