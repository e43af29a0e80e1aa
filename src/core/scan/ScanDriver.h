#pragma once

#include "scan/AlbumAnalyzer.h"
#include "scan/AlbumDiscovery.h"
#include "scan/AlbumRowUpdate.h"
#include "scan/AudioMasks.h"
#include "scan/Volumes.h"

#include <QObject>

namespace kelvaro {

// One scan: discovery of the album folders below a start folder, then the analysis of each
// album in sorted order. `RunScan` blocks; the GUI runs it on a worker thread and receives the
// signals queued, in album order, while the CLI calls it directly. Stop may be requested from
// any thread and is honoured at the next folder entry during the search and before the next
// album during the analysis.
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
    void requestStop() { m_stop.store(true); }

Q_SIGNALS:
    void searchStarted();
    void albumsFound(int count);
    // A finished album row (its analysis, UID and an unchecked check box), then the progress:
    // albums viewed so far and the percentage of all albums found.
    void albumAnalysed(const kelvaro::AlbumRowUpdate& row, int viewed, int percent);
    // A user mask that is not a valid pattern: the mask, the engine's message and the offset in the mask.
    void brokenMask(const QString& mask, const QString& message, int offset);

private:
    AlbumAnalyzer& m_analyzer;
    const VolumeQuery& m_volumes;
    AudioMasks m_masks;
    StopFlag m_stop{false};
};

} // namespace kelvaro
