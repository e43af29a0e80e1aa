#include "scan/AlbumDiscovery.h"

#include "io/NativePath.h"
#include "io/Paths.h"
#include "names/TextCase.h"
#include "scan/FolderWalk.h"
#include "scan/ScanThread.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace kelvaro {

namespace {

// A folder the search is yet to look in, with the path of folders down to it.
struct PendingFolder {
    QString path;
    FolderWalkPath walk;
    // The folder the search came down from, when the folder is its plain subfolder.
    std::optional<FolderWalkPath::FolderId> parent;
};

// What one thread of the search found.
struct Found {
    QStringList albums;
    std::vector<std::pair<QString, FolderSnapshot::Listed>> listings;
};

// Looks in one folder and adds to `below` the folders to look in next: those met before its first
// audio file.
void lookIn(PendingFolder& folder, const AudioMasks& masks, const StopFlag& stop, bool keepListings, Found& found,
            std::vector<PendingFolder>& below)
{
    OpenFolder opened(folder.path);
    const auto entered = folder.walk.enter(folder.path, opened.id());
    if (!entered)
        return;
    FolderSnapshot::Listing entries = opened.list();
    for (const FolderSnapshot::Entry& entry : entries) {
        if (stop.load(std::memory_order_relaxed))
            break;
        if (entry.isDir) {
            // Copied while inside this folder, so the walks below know it is above them.
            if (!IsSkippedFolderName(entry.name)) {
                below.push_back({FolderSnapshot::PathIn(folder.path, entry.name), folder.walk,
                                 entry.plainFolder ? opened.id() : std::nullopt});
            }
        } else if (masks.matches(entry.name)) {
            found.albums.append(WithoutTrailingSlash(folder.path));
            if (keepListings)
                found.listings.emplace_back(found.albums.back(),
                                            FolderSnapshot::Listed {std::move(entries), *opened.id(), folder.parent});
            break;
        }
    }
}

// The folders still to look in, shared by the threads of one search. They are taken last in,
// first out, so each thread goes down its branch first and the stack stays short. The search is
// over when the stack is empty and no thread is looking in a folder that could add to it.
class SearchStack {
public:
    explicit SearchStack(PendingFolder first) { m_stack.push_back(std::move(first)); }

    // False when the search is over or stopped.
    bool take(PendingFolder& folder, const StopFlag& stop)
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [&] { return !m_stack.empty() || m_busy == 0 || stop.load(); });
        if (m_stack.empty() || stop.load()) {
            lock.unlock();
            m_changed.notify_all();
            return false;
        }
        folder = std::move(m_stack.back());
        m_stack.pop_back();
        ++m_busy;
        return true;
    }

    // Hands on the folders below the one taken last, the first of them on top.
    void done(std::vector<PendingFolder>& below)
    {
        {
            const std::lock_guard lock(m_lock);
            for (auto it = below.rbegin(); it != below.rend(); ++it)
                m_stack.push_back(std::move(*it));
            --m_busy;
        }
        below.clear();
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<PendingFolder> m_stack;
    int m_busy = 0;
};

void search(SearchStack& stack, const AudioMasks& masks, const StopFlag& stop, bool keepListings, Found& found)
{
    PendingFolder folder;
    std::vector<PendingFolder> below;
    while (stack.take(folder, stop)) {
        lookIn(folder, masks, stop, keepListings, found, below);
        stack.done(below);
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
    return OpenFolder(folder).list();
}

OpenFolder::OpenFolder(const QString& folder)
    // Listed by hand: Qt leaves out names that are not UTF-8, and cannot list a folder whose own
    // name is not.
    : m_fd(OpenNativePath(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    struct stat info {};
    if (m_fd >= 0 && ::fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode))
        m_id = FolderWalkPath::FolderId {quint64(info.st_dev), quint64(info.st_ino)};
}

OpenFolder::~OpenFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderSnapshot::Listing OpenFolder::list()
{
    if (m_fd < 0)
        return {};
    // The entries are read with getdents64 straight into a buffer on the stack: a DIR stream
    // would cost a 32 KiB allocation and an fcntl for every folder of a drive.
    alignas(struct dirent64) char buffer[32 * 1024];
    std::vector<SortedEntry> sorted;
    for (;;) {
        const ssize_t got = ::getdents64(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* found = reinterpret_cast<const struct dirent64*>(buffer + at);
            at += found->d_reclen;
            const QByteArrayView name(found->d_name);
            if (name == "." || name == "..")
                continue;
            SortedEntry item;
            item.entry.name = DecodedFileName(name);
            item.key = LowerCase(item.entry.name);
            // Links are followed, as the walks follow them; a broken link is a file of size 0.
            struct stat info {};
            if (found->d_type == DT_DIR) {
                item.entry.isDir = true;
                item.entry.plainFolder = true;
            } else if (::fstatat(m_fd, found->d_name, &info, 0) == 0) {
                item.entry.isDir = S_ISDIR(info.st_mode);
                item.entry.isFile = S_ISREG(info.st_mode);
                if (!item.entry.isDir)
                    item.entry.size = qMax<qint64>(0, info.st_size);
            }
            sorted.push_back(std::move(item));
        }
    }
    ::close(std::exchange(m_fd, -1));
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
                      AlbumListings* listings, int threads)
{
    if (masks.isEmpty())
        return;
    // Listing folders is mostly waiting for the kernel, and branches do not depend on each other,
    // so every thread takes folders from one stack. What they found is put in order at the end.
    SearchStack stack({folder, FolderWalkPath(), std::nullopt});
    std::vector<Found> found(size_t(std::max(1, threads)));
    std::vector<std::thread> helpers;
    for (size_t k = 1; k < found.size(); ++k)
        helpers.push_back(StartScanThread([&, k] { search(stack, masks, stop, listings != nullptr, found[k]); }));
    search(stack, masks, stop, listings != nullptr, found[0]);
    for (std::thread& helper : helpers)
        helper.join();

    QStringList all;
    if (listings) {
        size_t count = 0;
        for (const Found& part : found)
            count += part.listings.size();
        listings->reserve(count); // hashing each path once, not again at every growth
    }
    for (Found& part : found) {
        all.append(std::move(part.albums));
        if (listings) {
            // The same folder reached twice (through links) has one listing: the first kept.
            for (auto& [album, listing] : part.listings)
                listings->try_emplace(album, std::move(listing));
        }
    }
    albums.addAll(std::move(all));
}

} // namespace kelvaro
