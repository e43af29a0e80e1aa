/*
 * Loads the main settings file into the scanner window and gathers the window's state back to save
 * it. The state covers the settings page, the last scan folder, the grid's column order,
 * visibility and widths, the panel toggles and the window size. Saving starts from the settings
 * loaded last, so fields this window does not touch are written back unchanged. Column widths are
 * kept by visual position in the header, not by logical column.
 */
#include "TfmScaner.h"

#include "SettingsPages.h"
#include "ui_SettingsPages.h"
#include "ui_TfmScaner.h"

#include <QHeaderView>

namespace kelvaro {

void TfmScaner::LoadMainSettings()
{
    m_settings = LoadMainSettingsFile(m_settingsPath);
    const MainSettings& s = m_settings;
    ui->pageSettings->LoadSettings(s);
    m_lastFolder = s.lastScanPath;
    setupColumns(s.columnOrder, s.columns);
    // Widths go by visual position, so the column order must already be set up before they are
    // applied.
    applyColumnWidths(s.columnWidths);
    ui->chbRightPanel->setChecked(s.rightPanel);
    ui->pnlSettings->setVisible(s.visibleSettings);
    ui->btSettings->setChecked(s.visibleSettings);
    resize(s.width, s.height);
}

bool TfmScaner::SaveMainSettings()
{
    MainSettings s = m_settings;
    // A maximized or full-screen window saves its normal size, so the next start does not open at
    // screen size.
    const QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
    s.width = size.width();
    s.height = size.height();
    s.columnOrder = m_columnOrder;
    s.columns = columnVisibility();
    ui->pageSettings->SaveSettings(s);
    s.rightPanel = ui->chbRightPanel->isChecked();
    s.visibleSettings = ui->pnlSettings->isVisibleTo(this);
    s.lastScanPath = m_lastFolder;
    s.columnWidths = columnWidths();
    m_settings = s;
    // No message box here: this runs at exit and while the session ends, where a box would
    // block the logout.
    if (SaveMainSettingsFile(m_settingsPath, s))
        return true;
    qWarning("kelvaro: the settings could not be written to %s", qPrintable(m_settingsPath));
    return false;
}

void TfmScaner::applyColumnWidths(const QList<int>& widths)
{
    QHeaderView* header = ui->Grid->horizontalHeader();
    // Stops at the shorter of the saved list and the header. A width of zero or less, such as the
    // -1 filler from columnWidths, leaves that section as it is.
    for (int position = 0; position < widths.size() && position < header->count(); ++position) {
        if (widths[position] > 0)
            header->resizeSection(header->logicalIndex(position), widths[position]);
    }
}

QList<int> TfmScaner::columnWidths() const
{
    // A hidden column has no width on screen; it keeps the width it was loaded with.
    const QHeaderView* header = ui->Grid->horizontalHeader();
    QList<int> widths = m_settings.columnWidths;
    // New positions start at -1, and a longer saved list is cut to the header. For example, 3
    // loaded widths and 5 columns give w0, w1, w2, -1, -1 before the visible sections overwrite
    // their entries.
    widths.resize(header->count(), -1);
    for (int position = 0; position < header->count(); ++position) {
        const int logical = header->logicalIndex(position);
        if (!header->isSectionHidden(logical))
            widths[position] = header->sectionSize(logical);
    }
    return widths;
}

} // namespace kelvaro
