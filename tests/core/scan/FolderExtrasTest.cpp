/*
 * Tests the album-folder helpers: FolderSnapshot::Take walks a folder and HasCovers, HasLog,
 * HasVideo and AlbumFolderSize judge that snapshot, while DiscIdentifier picks a disc's name and
 * ContentsText builds the contents text. Each test builds a temporary tree with test::makeTree or
 * test::writeFile, takes snapshots of it and compares the answers with the expected ones. A fresh
 * snapshot is taken for every query, so each answer stands on its own walk.
 */
#include "scan/FolderExtras.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Every path reports the same CD volume with a fixed label, so the fallback in DiscIdentifier has
// a known label to return.
class FixedVolume final : public VolumeQuery {
public:
    VolumeInfo volumeOf(const QString&) const override
    {
        return {QStringLiteral("/media/cdrom"), QStringLiteral("CDFS"), QStringLiteral("GREATEST_HITS"), 0x1a2b3c4d};
    }
};

} // namespace

TEST(FolderExtras, FindsCoversLogAndVideoAnywhereBelowTheAlbum)
{
    struct Case {
        const char* name;
        QStringList tree;
        bool covers, log, video;
    };
    // The cases pin the rules: .jpg, .png and .tif in any letter case are covers, while .tiff and
    // .webp are not. A file named just "jpg" has no extension. RECYCLER and System Volume
    // Information are skipped, and a folder named like a cover counts for nothing, yet the log
    // inside CD1 is still found.
    const Case cases[] = {
        {"covers in a Scans sub-folder, extension in upper case", {"01.mp3", "Scans/front.JPG"}, true, false, false},
        {".tiff and .webp are no covers", {"cover.tiff", "back.webp", "jpg"}, false, false, false},
        {".tif is a cover", {"Artwork/Inlay/scan.tif"}, true, false, false},
        {"a log in upper case", {"rip.LOG"}, false, true, false},
        {"video of each kind",
         {"a/1.avi", "b/1.mpeg", "c/1.MPG", "d/1.mov", "e/1.dat", "f/1.vob", "g/1.wmv", "h/1.m2v"}, false, false, true},
        {"mp4 and mkv are no video", {"clip.mp4", "clip.mkv"}, false, false, false},
        {"the recycle bin and volume information are not searched",
         {"RECYCLER/front.jpg", "System Volume Information/rip.log", "RECYCLER/clip.avi"}, false, false, false},
        {"a folder named like a cover is no cover", {"front.jpg/readme.txt", "CD1/eac.log"}, false, true, false},
        {"everything at once", {"cover.png", "eac.log", "Video/live.vob"}, true, true, true},
    };
    for (const Case& c : cases) {
        // Each case gets its own temporary folder, so one case's files cannot make another case's
        // answer true.
        QTemporaryDir dir;
        test::makeTree(dir.path(), c.tree);
        EXPECT_EQ(HasCovers(FolderSnapshot::Take(dir.path())), c.covers) << c.name;
        EXPECT_EQ(HasLog(FolderSnapshot::Take(dir.path())), c.log) << c.name;
        EXPECT_EQ(HasVideo(FolderSnapshot::Take(dir.path())), c.video) << c.name;
    }
}

TEST(FolderExtras, EmptyOrMissingFolderHasNothing)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"cover.jpg", "rip.log", "clip.avi"});
    // An empty path must not fall back to the current folder.
    const QString before = QDir::currentPath();
    // Making the current folder one that is full of extras means an empty path that fell back to
    // "." would give true answers here and fail the test. The path to rip.log checks that a file,
    // not a folder, gives nothing either.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const QString& folder : {QString(), dir.path() + QStringLiteral("/missing"), dir.path() + QStringLiteral("/rip.log")}) {
        EXPECT_FALSE(HasCovers(FolderSnapshot::Take(folder))) << folder.toStdString();
        EXPECT_FALSE(HasLog(FolderSnapshot::Take(folder))) << folder.toStdString();
        EXPECT_FALSE(HasVideo(FolderSnapshot::Take(folder))) << folder.toStdString();
        EXPECT_EQ(AlbumFolderSize(FolderSnapshot::Take(folder)), 0u) << folder.toStdString();
    }
    // Restores the working folder so that later tests in the same process see the one they started
    // with.
    QDir::setCurrent(before);
}

// Unlike the searches for extras, the size counts hidden files and the files under RECYCLER and
// System Volume Information, so the total is 5 GiB plus 1000 + 200 + 30 + 4 bytes.
TEST(FolderExtras, FolderSizeCountsEveryFileInFull)
{
    QTemporaryDir dir;
    test::writeFile(dir.path() + QStringLiteral("/01.mp3"), QByteArray(1000, 'a'));
    test::writeFile(dir.path() + QStringLiteral("/RECYCLER/old.mp3"), QByteArray(200, 'b'));
    test::writeFile(dir.path() + QStringLiteral("/System Volume Information/x"), QByteArray(30, 'c'));
    test::writeFile(dir.path() + QStringLiteral("/Extras/.hidden"), QByteArray(4, 'd'));

    // Sparse, so it takes no disk; its apparent size is what counts, past 32 bits.
    QFile video(dir.path() + QStringLiteral("/Extras/concert.vob"));
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    // 5 × 1024³ = 5368709120, which is above 4294967295, so a 32-bit sum would come out wrong.
    const qint64 fiveGiB = 5LL * 1024 * 1024 * 1024;
    ASSERT_TRUE(video.resize(fiveGiB));
    video.close();

    EXPECT_EQ(AlbumFolderSize(FolderSnapshot::Take(dir.path())), quint64(fiveGiB + 1000 + 200 + 30 + 4));
}

TEST(FolderExtras, LinkLoopsAreWalkedOnce)
{
    QTemporaryDir dir;
    test::writeFile(dir.path() + QStringLiteral("/Album/01.mp3"), QByteArray(10, 'a'));
    test::makeTree(dir.path(), {"Album/Sub/"});
    // Album/Sub/back points back to Album and makes a cycle. A size of 10 shows that 01.mp3 is
    // counted once and that the walk ends.
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/Album"), dir.path() + QStringLiteral("/Album/Sub/back")));

    const QString album = dir.path() + QStringLiteral("/Album");
    EXPECT_EQ(AlbumFolderSize(FolderSnapshot::Take(album)), 10u);
    EXPECT_FALSE(HasCovers(FolderSnapshot::Take(album)));
}

TEST(FolderExtras, DiscIdentifierIsTheTypedTextOrTheVolumeLabel)
{
    const FixedVolume cd;
    const QString album = QStringLiteral("/media/cdrom/Artist - 2001 - Album");
    // Typed text wins over the label; with empty text the volume label GREATEST_HITS is returned.
    EXPECT_EQ(DiscIdentifier(QStringLiteral("DVD 17"), cd, album), QStringLiteral("DVD 17"));
    EXPECT_EQ(DiscIdentifier(QString(), cd, album), QStringLiteral("GREATEST_HITS"));
}

TEST(FolderExtras, ContentsText)
{
    struct Case {
        bool imageMode, lossless, covers, log, video;
        const char* text;
    };
    // Outside image mode the text starts with "Tracks", and LOG, Covers and Video follow in that
    // order, each after " & ". In image mode a lossless album starts with "Image & CUE"; without
    // lossless the leading words are left out while the separators stay, as the fourth and fifth
    // cases show.
    const Case cases[] = {
        {false, false, true, true, false, "Tracks & LOG & Covers"},
        {false, true, false, false, false, "Tracks"},
        {true, true, false, true, false, "Image & CUE & LOG"},
        {true, false, false, true, false, " & LOG"},
        {true, false, false, false, false, ""},
        {false, false, true, true, true, "Tracks & LOG & Covers & Video"},
        {true, true, true, false, true, "Image & CUE & Covers & Video"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContentsText(c.imageMode, c.lossless, c.covers, c.log, c.video), QString::fromUtf8(c.text))
            << c.text;
    }
}
