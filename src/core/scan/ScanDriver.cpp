#include "scan/ScanDriver.h"

#include "io/Paths.h"
#include "names/ValueFormat.h"
#include "scan/FolderWalk.h"
#include "scan/ScanThread.h"

#include <QFileInfo>
#include <QThread>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace kelvaro {

namespace {

// The broken masks of the album this thread is analysing. The analyzers report into it, so the
// reports reach the caller with the album's row, from the scan's own thread, in album order.
thread_local QList<MaskError>* t_brokenMasks = nullptr;

} // namespace

struct ScanDriver::Analysed {
    AlbumRowUpdate row;
    QList<MaskError> brokenMasks;
};

ScanDriver::ScanDriver(AlbumAnalyzer& analyzer, const VolumeQuery& volumes, QObject* parent)
    : QObject(parent)
    , m_analyzer(analyzer)
    , m_volumes(volumes)
{
    qRegisterMetaType<kelvaro::AlbumRowUpdate>();
    reportMasksOf(m_analyzer);
}

void ScanDriver::reportMasksOf(AlbumAnalyzer& analyzer)
{
    // Outside a scan (a rescan through the same analyzer) a broken mask is told at once.
    analyzer.setBrokenMaskHandler([this](const MaskError& error) {
        if (t_brokenMasks)
            t_brokenMasks->append(error);
        else
            Q_EMIT brokenMask(error.mask, error.message, static_cast<int>(error.offset));
    });
}

void ScanDriver::requestStop()
{
    m_stop.store(true);
    // Taking the lock orders the flag before a waiter's next look at it, so the wake-up is not lost.
    { const std::lock_guard lock(m_wakeLock); }
    m_wake.notify_all();
}

ScanDriver::Outcome ScanDriver::RunScan(const QString& folder, const ScanOptions& options)
{
    // Rows name their albums by full path, whatever form the start folder was given in.
    const QString startFolder = WithoutTrailingSlash(QFileInfo(folder).absoluteFilePath());
    Q_EMIT searchStarted();

    SortedTextList albums(SortedTextList::Duplicates::Exact);
    AlbumListings listings;
    FolderWalkPath::StartNewWalks();
    const int threads = m_jobs > 0 ? m_jobs : QThread::idealThreadCount();
    FindAlbumFolders(startFolder, m_masks, albums, m_stop, &listings, threads);
    if (m_stop.load())
        return Outcome::Stopped;
    if (albums.isEmpty())
        return Outcome::NoAlbums;

    const int count = albums.size();
    Q_EMIT albumsFound(count);

    // One volume per scan, that of the start folder, as the UID of every album says where the
    // copy lives.
    const VolumeInfo info = m_volumes.volumeOf(startFolder);
    const Volume volume{info, VolumeMediaId(info)};

    // The DISC ID of each album is the label of the volume it lies on, asked once per device.
    const DeviceVolumeCache scanVolumes(m_volumes);
    m_analyzer.setScanVolumes(&scanVolumes);
    const int jobs = std::min(count, threads);
    const bool completed = jobs <= 1 ? analyseInOrder(albums, listings, options, volume)
                                     : analyseInParallel(albums, listings, options, volume, jobs, scanVolumes);
    m_analyzer.setScanVolumes(nullptr);
    return completed ? Outcome::Completed : Outcome::Stopped;
}

ScanDriver::Analysed ScanDriver::analyse(AlbumAnalyzer& analyzer, const QString& folder, AlbumListings& listings,
                                         const ScanOptions& options, const Volume& volume)
{
    // Each album's listing is taken by one thread only; the map itself does not change meanwhile.
    std::optional<FolderSnapshot::Listed> listing;
    if (const auto found = listings.find(folder); found != listings.end())
        listing = std::move(found->second);

    Analysed album;
    t_brokenMasks = &album.brokenMasks;
    // A folder that vanished since the search still gets its row, UID and check box.
    album.row = analyzer.AnalyzeAlbum(folder, options, m_stop, std::move(listing)).value_or(AlbumRowUpdate{});
    t_brokenMasks = nullptr;
    album.row.set(ColumnKey::Uid, MakeUID(volume.id, volume.info.mountRoot, folder));
    album.row.checkBox = false;
    return album;
}

void ScanDriver::deliver(const Analysed& album, int viewed, int count)
{
    for (const MaskError& error : album.brokenMasks)
        Q_EMIT brokenMask(error.mask, error.message, static_cast<int>(error.offset));
    Q_EMIT albumAnalysed(album.row, viewed, Percent(count, viewed));
}

bool ScanDriver::analyseInOrder(const SortedTextList& albums, AlbumListings& listings, const ScanOptions& options,
                                const Volume& volume)
{
    for (int i = 0; i < albums.size(); ++i) {
        if (m_stop.load())
            return false;
        deliver(analyse(m_analyzer, albums.at(i), listings, options, volume), i + 1, albums.size());
    }
    return true;
}

// Albums are taken in order and each row is left in a ring of slots; this thread hands the rows
// on in order. It is one of the analysing threads itself: while the row it must hand on next is
// still being analysed elsewhere, it takes the next album instead of waiting, so a scan on N
// processors runs N threads, not N workers and a waiting thread that preempts them for every row.
// No album is taken more than `window` albums ahead of the last row handed on, so memory stays
// flat however long one album takes.
bool ScanDriver::analyseInParallel(const SortedTextList& albums, AlbumListings& listings, const ScanOptions& options,
                                   const Volume& volume, int jobs, const VolumeQuery& scanVolumes)
{
    const int count = albums.size();
    const int window = jobs * 4;
    std::vector<std::optional<Analysed>> ring(static_cast<size_t>(window));
    int next = 0;      // the next album to take
    int delivered = 0; // rows handed on so far
    auto slot = [&](int album) -> std::optional<Analysed>& { return ring[static_cast<size_t>(album % window)]; };
    auto takeable = [&] { return next < count && next < delivered + window; };

    auto analyseAndKeep = [&](AlbumAnalyzer& analyzer, int album) {
        Analysed analysed = analyse(analyzer, albums.at(album), listings, options, volume);
        bool awaited = false;
        {
            const std::lock_guard lock(m_wakeLock);
            slot(album) = std::move(analysed);
            awaited = album == delivered; // the row this thread may be waiting for
        }
        if (awaited)
            m_wake.notify_all();
    };
    auto work = [&](AlbumAnalyzer& analyzer) {
        for (;;) {
            int album = 0;
            {
                std::unique_lock lock(m_wakeLock);
                m_wake.wait(lock, [&] { return m_stop.load() || next >= count || takeable(); });
                if (m_stop.load() || next >= count)
                    return;
                album = next++;
            }
            analyseAndKeep(analyzer, album);
        }
    };

    // This thread analyses with the caller's analyzer; the others get their own readers.
    std::vector<std::unique_ptr<AlbumAnalyzer>> analyzers;
    std::vector<std::thread> workers;
    for (int k = 1; k < jobs; ++k) {
        analyzers.push_back(std::make_unique<AlbumAnalyzer>(m_volumes));
        analyzers.back()->setScanVolumes(&scanVolumes);
        reportMasksOf(*analyzers.back());
        workers.push_back(StartScanThread([&work, &analyzer = *analyzers.back()] { work(analyzer); }));
    }

    bool completed = true;
    for (int i = 0; i < count && completed; ++i) {
        std::optional<Analysed> row;
        while (!row) {
            int album = -1;
            {
                std::unique_lock lock(m_wakeLock);
                if (!slot(i).has_value() && !takeable())
                    m_wake.wait(lock, [&] { return m_stop.load() || slot(i).has_value(); });
                if (m_stop.load()) {
                    completed = false;
                    break;
                }
                if (slot(i).has_value()) {
                    row = std::exchange(slot(i), std::nullopt);
                    delivered = i + 1;
                } else {
                    album = next++;
                }
            }
            if (album >= 0)
                analyseAndKeep(m_analyzer, album);
        }
        if (!row)
            break;
        m_wake.notify_all(); // a worker may wait for the window to move on
        deliver(*row, i + 1, count);
    }
    for (std::thread& worker : workers)
        worker.join();
    return completed;
}

} // namespace kelvaro
