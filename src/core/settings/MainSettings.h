#pragma once

#include "scan/ColumnKeys.h"
#include "scan/ScanOptions.h"

#include <QString>
#include <QStringList>

namespace kelvaro {

class IniFile;

// The main window's stored options, as typed values with their defaults. The GUI loads them into
// its controls; the CLI builds its options from them.
struct MainSettings {
    bool scanOnStart = false;
    QString lastScanPath;
    QStringList columnOrder = DefaultColumnOrder();
    ColumnVisibility columns;
    ScanOptions scan;
    // Threads that analyse albums during a scan; 0: one per online processor.
    int scanJobs = 0;
    // The items of the four mask lists and the selected item of each (-1: none).
    QStringList generatorMasks, folderMasks, trackMasks, imageMasks;
    int generatorMaskItem = 0, folderMaskItem = 0, trackMaskItem = 0, imageMaskItem = 0;

    static MainSettings Load(const IniFile& ini);
};

} // namespace kelvaro
