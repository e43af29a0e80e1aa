/*
 * Reads chosen table rows again by running the album analysis on each row's folder and emitting
 * one result per row. ItemsOf snapshots the rows and paths from the model; Run then works only
 * from that snapshot.
 */
#include "table/AlbumRescan.h"

#include "io/NativePath.h"
#include "scan/FolderWalk.h"
#include "table/AlbumTableModel.h"

namespace kelvaro {

AlbumRescan::AlbumRescan(AlbumAnalyzer& analyzer, QObject* parent)
    : QObject(parent)
    , m_analyzer(analyzer)
{
    // Registering the type lets rowRead carry a RescanResult through a queued, cross-thread
    // connection.
    qRegisterMetaType<kelvaro::RescanResult>();
}

QList<AlbumRescan::Item> AlbumRescan::ItemsOf(const AlbumTableModel& model, RowRun run)
{
    QList<Item> items;
    const int last = std::min(run.last(), model.albumCount() - 1);
    for (int row = std::max(run.first, 0); row <= last; ++row)
        items.append(Item{row, model.cell(row, ColumnKey::Path).text});
    return items;
}

void AlbumRescan::Run(const QList<Item>& items, const ScanOptions& options)
{
    FolderWalkPath::StartNewWalks();
    for (const Item& item : items) {
        // A stop request ends the run between rows, so later rows are not reported; the same flag
        // is also passed to the analysis.
        if (m_stop.load())
            return;
        RescanResult result;
        result.row = item.row;
        result.path = item.path;
        // An empty PATH cell counts as a missing folder and skips the analysis, but a result is
        // still emitted for that row.
        result.folderFound = !item.path.isEmpty() && IsNativeFolder(item.path);
        if (result.folderFound)
            result.update = m_analyzer.AnalyzeAlbum(item.path, options, m_stop);
        Q_EMIT rowRead(result);
    }
}

} // namespace kelvaro
