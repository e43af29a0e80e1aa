#pragma once

#include "export/ExportColumns.h"
#include "export/ExportTableModel.h"
#include "export/HtmlWriter.h"
#include "names/TextCase.h"
#include "settings/SettingsTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelvaro {

class IniFile;

// The export window's stored options: [fmExport], [ExportGridHeaders], [GridExpColsVisible],
// [Export] and the column widths in [GridExpColsSizes].
struct ExportSettings {
    int height = 520;
    int width = 750;
    QStringList columnOrder = DefaultExportColumnOrder();
    ExportColumnVisibility columns;
    bool execute = true; // "Открыть файл после сохранения"
    HtmlOptions html;
    MainDataSource mainData = MainDataSource::Combine;
    GenreSource genreData = GenreSource::Combine;
    CaseMode caseMode = CaseMode::Title;
    bool correctRoman = true;
    bool showPanel = false;
    QString lastPathToExport;
    bool showSettingsPanel = false;
    int activeSettingsPage = 0;
    // Width in pixels by model column; -1 where none is stored.
    QList<int> columnWidths = QList<int>(ExportColumnCount, -1);

    static ExportSettings Load(const IniFile& ini);
    void Save(IniFile& ini) const;

    bool operator==(const ExportSettings&) const = default;

private:
    SettingsTable table();
};

} // namespace kelvaro
