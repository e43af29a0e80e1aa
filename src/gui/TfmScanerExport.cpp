/*
 * Shows the export window for the scanner's model and hides the scanner while it is up. The window
 * is built once and kept, and the scanner comes back when that window is destroyed.
 */
#include "TfmScaner.h"

#include "HintSwitch.h"
#include "TfmExport.h"

namespace kelvaro {

void TfmScaner::btExportClick()
{
    if (isBusy())
        return;
    if (!m_export) {
        m_export = new TfmExport(model(), m_settingsPath, m_programFolder, this);
        m_export->followHints(&hints());
        // The window frees itself when closed; this one comes back then.
        connect(m_export, &QObject::destroyed, this, [this] {
            show();
            raise();
            activateWindow();
        });
    } else {
        // A window that already exists refills its table, so it shows the model as it is now.
        m_export->FillExportTable();
    }
    m_export->show();
    m_export->raise();
    m_export->activateWindow();
    hide();
}

TfmExport* TfmScaner::exportWindow() const
{
    return m_export;
}

} // namespace kelvaro
