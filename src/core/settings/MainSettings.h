#pragma once

#include "scan/ColumnKeys.h"
#include "scan/ScanOptions.h"
#include "settings/SettingsTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelvaro {

class IniFile;

// The main window's stored options, as typed values with their defaults. The window loads them
// into its controls and saves them from there; the CLI builds its scan options from them. Both
// go through Load and Save, so they always agree on the file.
struct MainSettings {
    // [fmScaner]
    int height = 563;
    int width = 790;
    // [GridHeaders]: the column keys in display order.
    QStringList columnOrder = DefaultColumnOrder();
    // [GridColsVisible]
    ColumnVisibility columns;
    // [Other]
    bool appHintsShow = true;  // cbHints
    bool gridHintsShow = true; // cbTableHints
    bool scanOnStart = false;
    QString extEditorPath;
    QString extPlayerPath;
    // The options of the analysis ([Names], [ControlTags] and most of [Scaner]).
    ScanOptions scan;
    bool ledZero = true; // the hidden "№ трека - с ведущим "0"" box: stored, used nowhere else
    // The items of the four mask lists and the selected item of each (-1: none).
    QStringList generatorMasks{QStringLiteral("%B - %Y - %A")};
    QStringList folderMasks{QStringLiteral("%B - %Y - %A")};
    QStringList trackMasks{QStringLiteral("%N - %T")};
    QStringList imageMasks{QStringLiteral("%B - %Y - %A")};
    int generatorMaskItem = 0, folderMaskItem = 0, trackMaskItem = 0, imageMaskItem = 0;
    // The rest of [Scaner].
    bool rightPanel = false;
    bool playCueFile = false;
    bool visibleSettings = false;
    int settActiveIdx = 0;
    QString lastScanPath;
    // [ScanGridSizes]: the width of the column at each display position, -1 where none is stored.
    QList<int> columnWidths = QList<int>(ColumnCount, -1);

    // Reads every key; a missing key or an unreadable number keeps its default. The mask texts
    // of `scan` become the selected items (empty when a stored index is outside its list).
    static MainSettings Load(const IniFile& ini);
    // Writes every key in the file's section order; an empty bitrate threshold is stored as "128".
    // The file itself is written by IniFile::save.
    void Save(IniFile& ini) const;

private:
    SettingsTable table();
};

// Reads the settings at `path`, creating the file first when it is missing (UTF-16 with a byte
// order mark and one empty line).
MainSettings LoadMainSettingsFile(const QString& path);
// Writes them into the file at `path`, keeping every other section there. The file is replaced
// in one step, so a save that fails half way leaves the old file whole. False when it failed.
bool SaveMainSettingsFile(const QString& path, const MainSettings& settings);

} // namespace kelvaro
