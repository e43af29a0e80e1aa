#pragma once

#include "scan/AlbumAnalyzer.h"
#include "scan/AlbumRowUpdate.h"
#include "table/RowRun.h"

#include <QList>
#include <QMetaType>
#include <QObject>

#include <optional>

namespace kelvaro {

class AlbumTableModel;

// One album row read again: its place in the table, the folder its PATH cell names, whether
// that folder still exists, and what the analysis writes into the row (nothing when the
// folder holds no audio file any more).
struct RescanResult {
    int row = -1;
    QString path;
    bool folderFound = false;
    std::optional<AlbumRowUpdate> update;
};

// Reads album rows of the table again in place through the same album analysis as a scan.
// `Run` blocks; the window runs it on a worker thread and applies the results, which arrive
// queued and in row order, to the rows they name. The analysis never writes the UID or the
// check box, so a rescanned row keeps both.
class AlbumRescan : public QObject {
    Q_OBJECT

public:
    struct Item {
        int row;
        QString path;
    };

    explicit AlbumRescan(AlbumAnalyzer& analyzer, QObject* parent = nullptr);

    // The rows of the run with the folder each one's PATH cell names, read on the GUI thread
    // before the work starts.
    static QList<Item> ItemsOf(const AlbumTableModel& model, RowRun run);

    void Run(const QList<Item>& items, const ScanOptions& options);

    void clearStop() { m_stop.store(false); }
    void requestStop() { m_stop.store(true); }

Q_SIGNALS:
    void rowRead(const kelvaro::RescanResult& result);

private:
    AlbumAnalyzer& m_analyzer;
    StopFlag m_stop{false};
};

} // namespace kelvaro

Q_DECLARE_METATYPE(kelvaro::RescanResult)
