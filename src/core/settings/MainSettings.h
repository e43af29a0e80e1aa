#pragma once

#include "scan/ColumnKeys.h"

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

    static MainSettings Load(const IniFile& ini);
};

} // namespace kelvaro
