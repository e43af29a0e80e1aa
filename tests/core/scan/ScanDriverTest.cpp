/*
 * Runs ScanDriver over temporary folder trees and checks the outcome of RunScan and what its
 * signals deliver. Each test builds an AlbumAnalyzer and a ScanDriver over the same volume query,
 * either the system one or a fake. Lambdas connected to albumsFound, searchStarted, albumAnalysed
 * and brokenMask record the emitted values or act inside the scan, for example by calling
 * requestStop or deleting a folder. The tests then compare the recordings with expected lists. A
 * stop request stays in force across RunScan calls until clearStop is called.
 */
#include "scan/ScanDriver.h"

#include "TestFiles.h"

#include <QDir>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Answers every path with the same VolumeInfo. The volume part of each UID then depends only on
// the info given here and not on the folder scanned.
class FakeVolumes : public VolumeQuery {
public:
    explicit FakeVolumes(VolumeInfo info) : m_info(std::move(info)) {}
    VolumeInfo volumeOf(const QString&) const override { return m_info; }

private:
    VolumeInfo m_info;
};



// A missing cell yields "<unset>" instead of dereferencing an empty optional, so the comparison
// fails cleanly rather than crashing.
QString text(const AlbumRowUpdate& row, ColumnKey key)
{
    return row.at(key) ? row.at(key)->text : QStringLiteral("<unset>");
}

} // namespace

TEST(ScanDriver, AnalysesAlbumsInOrderWithProgressUidAndCheckBox)
{
    QTemporaryDir dir;
    QStringList tree;
    // Folders are created from 2009 down to 2000. Rows arriving in ascending order show that the
    // driver sorts albums rather than keeping the order of creation.
    for (int i = 9; i >= 0; --i)
        tree.append(QStringLiteral("Band - 200%1 - Album/01.mp3").arg(i));
    test::makeTree(dir.path(), tree);

    FakeVolumes volumes({dir.path(), QStringLiteral("ext4"), QString(), 0x1234});
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    QList<AlbumRowUpdate> rows;
    QList<int> viewedCounts, percents;
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&](const AlbumRowUpdate& row, int viewed, int percent) {
        rows.append(row);
        viewedCounts.append(viewed);
        percents.append(percent);
    });
    int found = -1;
    QObject::connect(&driver, &ScanDriver::albumsFound, [&found](int count) { found = count; });

    EXPECT_EQ(driver.RunScan(dir.path(), ScanOptions()), ScanDriver::Outcome::Completed);
    EXPECT_EQ(found, 10);
    // Ten albums, each worth 100/10 = 10 percent, so the Nth row carries N*10.
    EXPECT_EQ(percents, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(viewedCounts, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(text(rows[0], ColumnKey::Path), dir.path() + QStringLiteral("/Band - 2000 - Album"));
    EXPECT_EQ(text(rows[9], ColumnKey::Path), dir.path() + QStringLiteral("/Band - 2009 - Album"));
    // The ext4 volume yields "HDD" between the markers, and the album's folder name ends the UID.
    EXPECT_EQ(text(rows[0], ColumnKey::Uid), QStringLiteral("UID#A#HDD#Band - 2000 - Album"));
    // The check box is explicitly set to false, not left unset.
    EXPECT_EQ(rows[0].checkBox, std::optional<bool>(false));
}

TEST(ScanDriver, PercentagesRoundHalfToEven)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"a/1.mp3", "b/1.mp3", "c/1.mp3", "d/1.mp3", "e/1.mp3", "f/1.mp3", "g/1.mp3", "h/1.mp3"});
    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    QList<int> percents;
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&](const AlbumRowUpdate&, int, int p) { percents.append(p); });
    driver.RunScan(dir.path(), ScanOptions());
    // 1/8 = 12.5 -> 12, 3/8 = 37.5 -> 38, 5/8 = 62.5 -> 62, 7/8 = 87.5 -> 88
    EXPECT_EQ(percents, (QList<int>{12, 25, 38, 50, 62, 75, 88, 100}));
}

TEST(ScanDriver, CdVolumeGivesItsSerialInTheUid)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"Artist - 2001 - Album/01.mp3"});
    // On this CDFS volume the serial 0x1a2b3c4d appears as lowercase hex in the UID where the ext4
    // volume gave "HDD".
    FakeVolumes cd({dir.path(), QStringLiteral("CDFS"), QStringLiteral("MUSIC_CD"), 0x1a2b3c4d});
    AlbumAnalyzer analyzer(cd);
    ScanDriver driver(analyzer, cd);
    QStringList uids;
    QObject::connect(&driver, &ScanDriver::albumAnalysed,
                     [&](const AlbumRowUpdate& row, int, int) { uids.append(text(row, ColumnKey::Uid)); });
    driver.RunScan(dir.path(), ScanOptions());
    EXPECT_EQ(uids, QStringList{QStringLiteral("UID#A#1a2b3c4d#Artist - 2001 - Album")});
}

TEST(ScanDriver, StopDuringTheSearchEndsWithoutRows)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"a/1.mp3", "b/1.mp3"});
    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    int rows = 0;
    // The stop is requested as soon as the search begins, before any album is analysed. The scan
    // ends Stopped and emits no row.
    QObject::connect(&driver, &ScanDriver::searchStarted, [&] { driver.requestStop(); });
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&] { ++rows; });
    EXPECT_EQ(driver.RunScan(dir.path(), ScanOptions()), ScanDriver::Outcome::Stopped);
    EXPECT_EQ(rows, 0);
}

TEST(ScanDriver, StopBetweenAlbumsKeepsTheRowsWritten)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"a/1.mp3", "b/1.mp3", "c/1.mp3"});
    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    int rows = 0;
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&] {
        // The stop is requested inside the first row's handler. The driver honours it before the
        // next album, so exactly one row arrives.
        if (++rows == 1)
            driver.requestStop();
    });
    EXPECT_EQ(driver.RunScan(dir.path(), ScanOptions()), ScanDriver::Outcome::Stopped);
    EXPECT_EQ(rows, 1);
    // A Stop stays until the caller clears it for the next scan.
    QObject::disconnect(&driver, &ScanDriver::albumAnalysed, nullptr, nullptr);
    EXPECT_EQ(driver.RunScan(dir.path(), ScanOptions()), ScanDriver::Outcome::Stopped);
    driver.clearStop();
    // Only after clearStop does a scan of the same tree run to completion.
    EXPECT_EQ(driver.RunScan(dir.path(), ScanOptions()), ScanDriver::Outcome::Completed);
}

TEST(ScanDriver, NoAudioGivesNoAlbums)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"a/readme.txt"});
    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    EXPECT_EQ(driver.RunScan(dir.path(), ScanOptions()), ScanDriver::Outcome::NoAlbums);
    // A start folder that does not exist gives NoAlbums, the same outcome as a folder without
    // audio.
    EXPECT_EQ(driver.RunScan(dir.path() + QStringLiteral("/missing"), ScanOptions()), ScanDriver::Outcome::NoAlbums);
}

TEST(ScanDriver, AlbumThatVanishedStillGetsUidAndCheckBox)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"a/1.mp3", "b/1.mp3"});
    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    // Folder "a" is deleted after the albums are counted but before they are analysed. Its row
    // still comes, without a Path but with a Uid and an unchecked box. Folder "b" is analysed
    // normally.
    QObject::connect(&driver, &ScanDriver::albumsFound, [&] { QDir(dir.path() + QStringLiteral("/a")).removeRecursively(); });
    QList<AlbumRowUpdate> rows;
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&](const AlbumRowUpdate& row, int, int) { rows.append(row); });
    driver.RunScan(dir.path(), ScanOptions());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].at(ColumnKey::Path).has_value());
    EXPECT_TRUE(rows[0].at(ColumnKey::Uid).has_value());
    EXPECT_EQ(rows[0].checkBox, std::optional<bool>(false));
    EXPECT_EQ(text(rows[1], ColumnKey::Path), dir.path() + QStringLiteral("/b"));
}

TEST(ScanDriver, RelativeStartFolderGivesFullAlbumPaths)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"Music/A/1.mp3"});
    const QString previous = QDir::currentPath();
    // The current directory now makes "Music/" resolve under the temporary folder. It is restored
    // before the checks so that a failing expectation cannot leave it changed.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    QStringList paths;
    QObject::connect(&driver, &ScanDriver::albumAnalysed,
                     [&](const AlbumRowUpdate& row, int, int) { paths.append(text(row, ColumnKey::Path)); });
    driver.RunScan(QStringLiteral("Music/"), ScanOptions());
    QDir::setCurrent(previous);
    // The expected path is canonical and has no trailing slash. The driver therefore reports
    // resolved absolute album paths, not the relative text joined to the raw temporary path.
    EXPECT_EQ(paths, QStringList{QDir(dir.path()).canonicalPath() + QStringLiteral("/Music/A")});
}

// Albums are analysed on several threads, yet each album's broken-mask reports and then its row
// reach the caller from the scan's own thread, album after album.
TEST(ScanDriver, ThreadsDeliverReportsAndRowsInAlbumOrder)
{
    QTemporaryDir dir;
    QStringList tree;
    for (int i = 0; i < 12; ++i)
        tree.append(QStringLiteral("Album %1/01.mp3").arg(i, 2, 10, QLatin1Char('0')));
    test::makeTree(dir.path(), tree);
    SystemVolumeQuery volumes;
    AlbumAnalyzer analyzer(volumes);
    ScanDriver driver(analyzer, volumes);
    // Three jobs analyse albums at once, yet the expected order below is strictly album by album.
    driver.setJobs(3);
    ScanOptions options;
    // With this mask each album produces one brokenMask report, and the report precedes that
    // album's row in the expected list.
    options.cbbAlbNameMasks = QStringLiteral("%B - **");

    QStringList events;
    QList<Qt::HANDLE> threads;
    QObject::connect(&driver, &ScanDriver::brokenMask, [&](const QString& mask, const QString&, int) {
        events.append(QStringLiteral("mask ") + mask);
        threads.append(QThread::currentThreadId());
    });
    QObject::connect(&driver, &ScanDriver::albumAnalysed, [&](const AlbumRowUpdate& row, int viewed, int) {
        // relativeFilePath reduces each full path to "Album NN", so the events compare without the
        // temporary prefix.
        events.append(QStringLiteral("row %1 ").arg(viewed) + QDir(dir.path()).relativeFilePath(text(row, ColumnKey::Path)));
        threads.append(QThread::currentThreadId());
    });
    EXPECT_EQ(driver.RunScan(dir.path(), options), ScanDriver::Outcome::Completed);

    QStringList expected;
    for (int i = 0; i < 12; ++i) {
        expected.append(QStringLiteral("mask %B - **"));
        expected.append(QStringLiteral("row %1 Album %2").arg(i + 1).arg(i, 2, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(events, expected);
    // Every recorded event came on the thread that called RunScan, not on a worker thread.
    EXPECT_EQ(threads.count(QThread::currentThreadId()), threads.size());
}
