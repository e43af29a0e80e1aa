#pragma once

#include "scan/AlbumAnalyzer.h"
#include "scan/AlbumDiscovery.h"
#include "scan/AlbumRowUpdate.h"
#include "scan/AudioMasks.h"
#include "scan/Volumes.h"

#include <QObject>

#include <condition_variable>
#include <mutex>

namespace kelvaro {

// One scan: discovery of the album folders below a start folder, then the analysis of each
// album in sorted order. `RunScan` blocks; the GUI runs it on a worker thread and receives the
// signals queued, while the CLI calls it directly. Albums are analysed on a pool of threads, one
// analyzer each, but every signal comes from the thread that called RunScan and in album order,
// so rows, progress and broken-mask reports come out the same for any number of threads. Stop may
// be requested from any thread and is honoured at the next folder entry during the search and
// before the next row during the analysis.
class ScanDriver : public QObject {
    Q_OBJECT

public:
    enum class Outcome { Completed, Stopped, NoAlbums };

    ScanDriver(AlbumAnalyzer& analyzer, const VolumeQuery& volumes, QObject* parent = nullptr);

    Outcome RunScan(const QString& startFolder, const ScanOptions& options);

    // A scan starts with the stop flag as its caller left it: the caller clears it on its own
    // thread before the scan begins, so a Stop pressed right after the start is never lost to a
    // worker thread that has not run yet.
    void clearStop() { m_stop.store(false); }
    void requestStop();

    // Threads that analyse albums; 0 (the default) means one per online processor.
    void setJobs(int jobs) { m_jobs = jobs; }

Q_SIGNALS:
    void searchStarted();
    void albumsFound(int count);
    // A finished album row (its analysis, UID and an unchecked check box), then the progress:
    // albums viewed so far and the percentage of all albums found.
    void albumAnalysed(const kelvaro::AlbumRowUpdate& row, int viewed, int percent);
    // A user mask that is not a valid pattern: the mask, the engine's message and the offset in the mask.
    void brokenMask(const QString& mask, const QString& message, int offset);

private:
    struct Analysed;
    // The volume of the start folder and the id it gives every album's UID.
    struct Volume {
        VolumeInfo info;
        QString id;
    };

    void reportMasksOf(AlbumAnalyzer& analyzer);
    // The row of album `folder`, with the masks it found broken; the album's listing is taken
    // out of `listings`.
    Analysed analyse(AlbumAnalyzer& analyzer, const QString& folder, AlbumListings& listings, const ScanOptions& options,
                     const Volume& volume);
    // Emits what one album gave, in the order a scan on one thread would.
    void deliver(const Analysed& album, int viewed, int count);
    // Both return false when stopped.
    bool analyseInOrder(const SortedTextList& albums, AlbumListings& listings, const ScanOptions& options,
                        const Volume& volume);
    bool analyseInParallel(const SortedTextList& albums, AlbumListings& listings, const ScanOptions& options,
                           const Volume& volume, int jobs, const VolumeQuery& scanVolumes);

    AlbumAnalyzer& m_analyzer;
    const VolumeQuery& m_volumes;
    AudioMasks m_masks;
    StopFlag m_stop{false};
    int m_jobs = 0;
    // Wakes the thread that waits for the next row when Stop is requested.
    std::mutex m_wakeLock;
    std::condition_variable m_wake;
};

} // namespace kelvaro
