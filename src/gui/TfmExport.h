#pragma once

#include "export/ExportFormat.h"
#include "settings/ExportSettings.h"
#include "table/CellBlock.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class TfmExport;
}

class QMenu;

namespace kelvaro {

class AlbumTableModel;
class ExportTableModel;
class HintSwitch;
class TfmValue;

// The export window: a copy of the album table reduced to the export columns, edited here
// without touching the album table, and saved in one of the export formats. It reads its
// settings from the settings file when it is created and writes them back when it is destroyed.
class TfmExport : public QWidget {
    Q_OBJECT

public:
    TfmExport(const AlbumTableModel& albums, const QString& settingsPath, const QString& programFolder, QWidget* owner);
    ~TfmExport() override;

    ExportTableModel& model() const { return *m_model; }
    // Whenever this window becomes active, its hints follow those of the `source` switch (the
    // main window's "Показ хинтов" options).
    void followHints(const HintSwitch* source);
    const HintSwitch& hints() const { return *m_hints; }
    // The settings as the controls hold them now.
    ExportSettings CurrentSettings() const;
    // What the writers get: the shown columns in display order.
    ExportGrid CurrentGrid() const;

public Q_SLOTS:
    void FillExportTable();
    // Asks first; every change made in the table is lost on Yes.
    void RefillWithQuestion();
    void btFormatClick();
    void btSetTextClick();
    void WriteTextInSelection(const QString& text);
    void btRemoveColsClick();
    void btCopy2ClpBrdClick();
    void btColsResizeClick();
    void btScrollUpClick();
    void btScrollDownClick();
    void SelectAllAlbums();
    // The save command: the dialog, then SaveTo.
    void btSaveClick();
    // Writes the table to `path` in the format of the filter index (1 to 6), appending the
    // format's extension when the path lacks it, and tells the user the outcome. Returns the
    // outcome.
    ExportOutcome SaveTo(const QString& path, int filterIndex);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadSettings();
    void saveSettings();
    void applyColumnVisibility();
    void applyColumnOrder(const QStringList& order);
    QStringList columnOrder() const;
    ExportColumnVisibility columnVisibility() const;
    HtmlOptions htmlOptions() const;
    void setHtmlOptions(const HtmlOptions& options);
    CellBlock selectedBlock() const;
    void setupCommands();
    void setupShortcuts();
    void showPopup(const QPoint& at);
    void openValueEditor(const QModelIndex& cell);
    void applySourceHints();

    std::unique_ptr<Ui::TfmExport> ui;
    const AlbumTableModel& m_albums;
    ExportTableModel* m_model = nullptr;
    QString m_settingsPath;
    QString m_programFolder;
    ExportSettings m_settings; // as loaded; the controls hold the live values
    QMenu* m_popup = nullptr;
    QPointer<TfmValue> m_valueEditor;
    HintSwitch* m_hints = nullptr;
    QPointer<const HintSwitch> m_hintSource;
    int m_filterIndex = 1; // kept between saves while the window lives
    bool m_fitNext = false;
};

} // namespace kelvaro
