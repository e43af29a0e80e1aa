/*
 * Tests FindAlbumFolders, which walks down from a start folder and puts every folder that directly
 * holds a file matching AudioMasks into a SortedTextList. Cases cover deep nesting, subfolders met
 * before or after the first audio file, disc folders, skipped system folders, extensions, sort
 * order, a preset stop flag, symbolic link loops and runs on several threads. When a listings map
 * is passed, each album's directory listing is kept with it and can seed FolderSnapshot::Take.
 * discover runs a search and returns the results relative to the start folder.
 */
#include "scan/AlbumDiscovery.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

struct DiscoveryCase {
    const char* name;
    QStringList tree;
    // "." stands for the start folder itself.
    QStringList albums; // relative to the start folder, in analysis order
};

// Searches with no listings map and the default thread count, and gives each album relative to
// root.
QStringList discover(const QString& root)
{
    SortedTextList albums;
    StopFlag stop{false};
    FindAlbumFolders(root, AudioMasks(), albums, stop);
    QStringList relative;
    for (const QString& album : albums.items())
        relative.append(album == root ? QStringLiteral(".") : QDir(root).relativeFilePath(album));
    return relative;
}

} // namespace

TEST(AlbumDiscovery, FindsTheFoldersThatDirectlyHoldAudio)
{
    // The Bonus cases show that listing order counts: a subfolder listed before the folder's first
    // audio file is an album of its own, and one listed after it is not. A folder with no audio of
    // its own, like one holding only CD1 and CD2, is never an album. The expected list of the
    // extension case omits h and i, so .m4a and .mp3.txt do not count.
    const DiscoveryCase cases[] = {
        {"audio three levels down",
         {"A/B/C/01.mp3", "A/B/C/02.mp3", "A/B/D/01.flac", "A/readme.txt"},
         {"A/B/C", "A/B/D"}},
        {"a parent with 01.mp3 and a Bonus folder listed after it",
         {"Album/01.mp3", "Album/Zbonus/01.mp3"},
         {"Album"}},
        {"Bonus listed before the first audio file is an album of its own",
         {"Album/Bonus/01.mp3", "Album/cover.jpg", "Album/track.mp3"},
         {"Album", "Album/Bonus"}},
        {"a folder with two disc folders yields one album per disc",
         {"Album/CD1/01.ape", "Album/CD2/01.ape", "Album/info.txt"},
         {"Album/CD1", "Album/CD2"}},
        {"recycle bin and volume information are never entered",
         {"RECYCLER/x/01.mp3", "System Volume Information/01.mp3", "Music/01.ogg"},
         {"Music"}},
        {"the skipped names are exact and case-sensitive",
         {"recycler/01.mp3"},
         {"recycler"}},
        {"upper-case extensions count, a file named mp3 does not",
         {"Upper/TRACK.MP3", "NoDot/mp3", "NoDot/flac", "Dotted/.wv"},
         {"Dotted", "Upper"}},
        {"every audio extension counts, others do not",
         {"a/1.ogg", "b/1.ape", "c/1.mpc", "d/1.flac", "e/1.wav", "f/1.wv", "g/1.wma", "h/1.m4a", "i/1.mp3.txt"},
         {"a", "b", "c", "d", "e", "f", "g"}},
        {"audio in the start folder itself",
         {"01.mp3", "Sub/01.mp3"},
         {"."}},
        {"albums come sorted without regard to case",
         {"beta/1.mp3", "Alpha/1.mp3", "Гамма/1.mp3", "альфа/1.mp3"},
         {"Alpha", "beta", "альфа", "Гамма"}},
    };
    // A fresh temporary folder per case, so the trees never mix.
    for (const DiscoveryCase& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        test::makeTree(dir.path(), c.tree);
        EXPECT_EQ(discover(dir.path()), c.albums) << c.name;
    }
}

TEST(AlbumDiscovery, MissingFolderAndStopGiveNothing)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"A/01.mp3", "B/01.mp3"});
    EXPECT_TRUE(discover(dir.path() + QStringLiteral("/missing")).isEmpty());

    SortedTextList albums;
    // The stop flag is set before the walk starts, so nothing is collected.
    StopFlag stop{true};
    FindAlbumFolders(dir.path(), AudioMasks(), albums, stop);
    EXPECT_TRUE(albums.isEmpty());
}

TEST(AlbumDiscovery, SymbolicLinkLoopsEndTheWalk)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"Music/Album/01.mp3", "Music/Other/"});
    // Other/loop points back up at Music; the walk must end rather than enter Music again and
    // again.
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/Music"), dir.path() + QStringLiteral("/Music/Other/loop")));
    EXPECT_EQ(discover(dir.path()), QStringList{QStringLiteral("Music/Album")});
}

// Threads share the folders to look in; what they find is the same list, listings and all.
TEST(AlbumDiscovery, ThreadsFindWhatOneThreadFinds)
{
    QTemporaryDir dir;
    QStringList tree;
    // Twelve shelves of six albums, each with two disc folders and a Scans folder of pictures
    // only.
    for (int shelf = 0; shelf < 12; ++shelf) {
        for (int album = 0; album < 6; ++album) {
            const QString folder = QStringLiteral("Shelf %1/Artist %2/Album").arg(shelf).arg(album);
            tree << folder + "/CD1/01.mp3" << folder + "/CD2/01.flac" << folder + "/Scans/front.jpg";
        }
    }
    tree << "Shelf 3/RECYCLER/x/01.mp3" << "Shelf 5/Artist 1/Album/Zbonus/01.mp3";
    test::makeTree(dir.path(), tree);
    // A link back to the start folder, which the walk must not follow into a second pass.
    ASSERT_TRUE(QFile::link(dir.path(), dir.path() + QStringLiteral("/Shelf 7/back to the top")));

    auto find = [&](int threads) {
        SortedTextList albums(SortedTextList::Duplicates::Exact);
        AlbumListings listings;
        StopFlag stop{false};
        FindAlbumFolders(dir.path(), AudioMasks(), albums, stop, &listings, threads);
        QStringList keys;
        // Pairs each album with the number of entries in its listing, then sorts, so the order in
        // which threads fill the map does not matter.
        for (const auto& [album, listing] : listings)
            keys.append(album + u' ' + QString::number(listing.entries.size()));
        keys.sort();
        return std::make_pair(albums.items(), keys);
    };
    const auto one = find(1);
    // 144 disc folders plus the Zbonus folder, whose parent holds no audio of its own; the
    // RECYCLER folder and the link add nothing.
    EXPECT_EQ(one.first.size(), 12 * 6 * 2 + 1);
    // Every album found has exactly one listing.
    EXPECT_EQ(one.second.size(), one.first.size());
    for (const int threads : {2, 4, 8})
        EXPECT_EQ(find(threads), one) << threads << " threads";
}

// The search hands each album folder's listing on, so the analysis does not list it again; the
// snapshot built on it reads like one taken afresh.
TEST(AlbumDiscovery, KeepsTheListingOfEachAlbumFolder)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"A/01.mp3", "A/cover.JPG", "A/Scans/back.png", "B/C/01.flac", "B/notes.txt"});
    test::writeFile(dir.filePath(QStringLiteral("A/02.mp3")), "12345");
    SortedTextList albums;
    AlbumListings listings;
    StopFlag stop{false};
    FindAlbumFolders(dir.path(), AudioMasks(), albums, stop, &listings);
    // A and B/C; B holds only notes.txt, so it is not an album.
    ASSERT_EQ(listings.size(), 2u);
    ASSERT_TRUE(listings.count(dir.filePath(QStringLiteral("B/C"))));

    const QString album = dir.filePath(QStringLiteral("A"));
    // The listing is moved out of the map and the snapshot is built on it, while fresh lists the
    // folder anew.
    const FolderSnapshot kept = FolderSnapshot::Take(album, std::move(listings.at(album)));
    const FolderSnapshot fresh = FolderSnapshot::Take(album);
    auto describe = [](const FolderSnapshot& folder) {
        QStringList lines;
        for (const FolderSnapshot::Entry& entry : folder.entries()) {
            // One line per entry with its size, plus "/" for folders, followed by the entries of
            // any subfolder snapshot, such as Scans/back.png.
            lines.append(folder.pathOf(entry) + u' ' + QString::number(entry.size) + (entry.isDir ? "/" : ""));
            if (entry.folder)
                for (const FolderSnapshot::Entry& below : entry.folder->entries())
                    lines.append(entry.folder->pathOf(below));
        }
        return lines;
    };
    EXPECT_EQ(describe(kept), describe(fresh));
    // Files from makeTree are empty; only 02.mp3 has 5 bytes, and the Scans folder shows size 0.
    EXPECT_EQ(describe(kept),
              (QStringList{album + "/01.mp3 0", album + "/02.mp3 5", album + "/cover.JPG 0", album + "/Scans 0/",
                           album + "/Scans/back.png"}));
}
