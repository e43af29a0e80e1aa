#include "scan/AlbumDiscovery.h"

#include "io/NativePath.h"
#include "io/Paths.h"
#include "scan/FolderWalk.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro {

namespace {

void findIn(const QString& folder, const AudioMasks& masks, SortedTextList& albums, const StopFlag& stop,
            FolderWalkPath& path, AlbumListings* listings)
{
    const auto entered = path.enter(folder);
    if (!entered)
        return;
    FolderSnapshot::Listing entries = FolderEntries(folder);
    for (const FolderSnapshot::Entry& entry : entries) {
        if (stop.load(std::memory_order_relaxed))
            break;
        if (entry.isDir) {
            if (!IsSkippedFolderName(entry.name))
                findIn(FolderSnapshot::PathIn(folder, entry.name), masks, albums, stop, path, listings);
        } else if (masks.matches(entry.name)) {
            const QString album = WithoutTrailingSlash(folder);
            if (albums.add(album) && listings)
                (*listings)[album] = std::move(entries);
            break;
        }
    }
}

// The name's sort key and the entry, so that each name is folded to lower case once.
struct SortedEntry {
    QString key;
    FolderSnapshot::Entry entry;
};

} // namespace

FolderSnapshot::Listing FolderEntries(const QString& folder)
{
    // Listed by hand: Qt leaves out names that are not UTF-8, and cannot list a folder whose own
    // name is not.
    const int fd = OpenNativePath(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return {};
    }
    std::vector<SortedEntry> sorted;
    while (const dirent* found = ::readdir(dir)) {
        const QByteArrayView name(found->d_name);
        if (name == "." || name == "..")
            continue;
        SortedEntry item;
        item.entry.name = DecodedFileName(name);
        item.key = item.entry.name.toLower();
        // Links are followed, as the walks follow them; a broken link is a file of size 0.
        struct stat info {};
        if (found->d_type == DT_DIR) {
            item.entry.isDir = true;
        } else if (::fstatat(::dirfd(dir), found->d_name, &info, 0) == 0) {
            item.entry.isDir = S_ISDIR(info.st_mode);
            if (!item.entry.isDir)
                item.entry.size = qMax<qint64>(0, info.st_size);
        }
        sorted.push_back(std::move(item));
    }
    ::closedir(dir);
    std::sort(sorted.begin(), sorted.end(), [](const SortedEntry& a, const SortedEntry& b) {
        const int byKey = a.key.compare(b.key);
        return byKey != 0 ? byKey < 0 : a.entry.name < b.entry.name;
    });
    FolderSnapshot::Listing listing;
    listing.reserve(sorted.size());
    for (SortedEntry& item : sorted)
        listing.push_back(std::move(item.entry));
    return listing;
}

bool IsSkippedFolderName(const QString& name)
{
    return name == QLatin1String("RECYCLER") || name == QLatin1String("System Volume Information");
}

void FindAlbumFolders(const QString& folder, const AudioMasks& masks, SortedTextList& albums, const StopFlag& stop,
                      AlbumListings* listings)
{
    if (masks.isEmpty())
        return;
    FolderWalkPath path;
    findIn(folder, masks, albums, stop, path, listings);
}

} // namespace kelvaro
