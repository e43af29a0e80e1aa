#pragma once

#include "scan/AlbumAnalyzer.h"
#include "scan/ColumnKeys.h"
#include "scan/ScanDriver.h"
#include "scan/Volumes.h"
#include "settings/MainSettings.h"
#include "table/AlbumRescan.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QThread;

namespace Ui {
class TfmScaner;
}

namespace kelvaro {

class AlbumTableModel;
class FrozenColumns;
class GridCommands;
class GridPopup;
class HintSwitch;
class TfmAddAudioCD;
class TfmExport;
class TfmStatus;

// How the program was started: an optional settings file and the folder given on the command
// line (the file manager's "scan this folder" entry starts the program that way).
struct LaunchOptions {
    QString settingsFile;
    QString commandLineFolder;
};

// The main window: the start folder, the album table, the settings panel, and the scan.
class TfmScaner : public QMainWindow {
    Q_OBJECT

public:
    // `volumes` replaces the machine's volumes (tests put albums on a fake CD); null means the real ones.
    explicit TfmScaner(const LaunchOptions& launch, const VolumeQuery* volumes = nullptr, QWidget* parent = nullptr);
    ~TfmScaner() override;

    QString StartFolder() const { return m_startFolder; }
    QString LastFolder() const { return m_lastFolder; }
    QString CurrentAlbumPath() const;
    int AlbumCount() const;
    bool isScanning() const { return m_thread != nullptr; }
    bool isRescanning() const { return m_rescanThread != nullptr; }
    // A scan or a rescan is running: the table and its commands wait.
    bool isBusy() const { return isScanning() || isRescanning(); }
    AlbumTableModel& model() const { return *m_model; }
    TfmStatus& statusWindow() const { return *m_status; }
    GridCommands& commands() const { return *m_commands; }
    GridPopup& popup() const { return *m_popup; }
    HintSwitch& hints() const { return *m_hints; }

    // Column lookup by key: the display position, -1 when no header shows the key.
    int FindColumn(const QString& key) const;
    int ColumnIndex(ColumnKey key) const { return m_columnIndex[static_cast<size_t>(key)]; }
    void LocateColumns();
    QStringList ColumnOrder() const { return m_columnOrder; }
    void ApplyColumnVisibility();
    // The options in force now, read from the option controls.
    ScanOptions CurrentScanOptions() const;
    QString SettingsPath() const { return m_settingsPath; }
    // The Audio CD window while it is open.
    TfmAddAudioCD* AudioCdWindow() const;

public Q_SLOTS:
    void FormActivate();
    void btRunScanClick();
    void btOpenStartFolderClick();
    // Opens the Audio CD window and hides this one until it closes.
    void btnAddCdClick();
    void RunScan();
    // A path dropped on the window: its folder (or the folder itself) is scanned at once.
    void DropPath(const QString& path);
    // A user mask the regular expression engine rejected. The first one of a scan is reported;
    // during a scan the message waits for the scan's end, when the window takes input again.
    void ReportBrokenMask(const QString& mask, const QString& message, int offset);
    // Reads the selected album rows again in place (F6), and the same with the track names
    // put into the ERRORS hints whatever the option says (F7).
    void RescanSelected();
    void RescanSelectedWithList();

    // Writes every stored option from the controls into Settings.ini: at exit, when the desktop
    // session ends, and on SIGTERM. False when the file could not be written.
    bool SaveMainSettings();

    // Shell and external programs; each acts on the current album.
    void btOpenInExplorerClick();
    void btPlayAlbumClick();
    void btOpenExtEditorClick();
    void btHelpClick();
    // Opens the export window over the album table; this window hides until it closes.
    void btExportClick();
    TfmExport* exportWindow() const;
    // The file managers' "Scan with QV_Kelvaro" entry, below $XDG_DATA_HOME.
    void btRegAddClick();
    void btRegDelClick();

Q_SIGNALS:
    void scanFinished();
    void rescanFinished();

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadMainSettings();
    void applyColumnWidths(const QList<int>& widths);
    QList<int> columnWidths() const;
    // The current album folder when it exists; otherwise says so and gives nothing.
    bool albumFolderExists();
    void setupStatusPanels();
    void setupColumns(const QStringList& order, const ColumnVisibility& visibility);
    void setupShortcuts();
    void setupTableCommands();
    void setupSorting();
    void applyHints();
    void startRescan(bool withTrackList);
    void rescanRowRead(const RescanResult& result);
    void drainRescanResults();
    void finishRescan();
    void showDeferredBrokenMask();
    void showStartFolder(const QString& folder);
    void edStartFolderChange(const QString& text);
    void GridColumnMoved(int logical, int oldVisual, int newVisual);
    void refreshColumnOrder();
    ColumnVisibility columnVisibility() const;
    void setColumnVisibility(const ColumnVisibility& visibility);
    void columnBoxClicked(const QString& objectName);
    void albumAnalysed(const AlbumRowUpdate& row, int viewed, int percent);
    void flushPendingRows();
    int visibleGridRows() const;
    void finishScan();
    void statusWindowClosed();
    void audioCdAdded();
    void audioCdClosed();

    std::unique_ptr<Ui::TfmScaner> ui;
    AlbumTableModel* m_model = nullptr;
    FrozenColumns* m_frozen = nullptr;
    GridCommands* m_commands = nullptr;
    GridPopup* m_popup = nullptr;
    HintSwitch* m_hints = nullptr;
    std::unique_ptr<TfmStatus> m_status;
    std::array<QLabel*, 3> m_statusPanels{};

    SystemVolumeQuery m_systemVolumes;
    const VolumeQuery& m_volumes;
    AlbumAnalyzer m_analyzer{m_volumes};
    ScanDriver m_driver;
    QThread* m_thread = nullptr;
    ScanDriver::Outcome m_outcome = ScanDriver::Outcome::Completed;
    QList<AlbumRowUpdate> m_pendingRows;
    QTimer m_flushTimer;

    AlbumRescan m_rescan{m_analyzer};
    QThread* m_rescanThread = nullptr;
    QList<RescanResult> m_rescanResults; // waiting to be applied in row order
    bool m_rescanWarningOpen = false;
    bool m_rescanWorkerDone = false;
    std::optional<bool> m_namesToCommentsBefore; // the track-list rescan puts it back

    QString m_programFolder;
    QString m_settingsPath;
    QPointer<TfmExport> m_export;
    // As last loaded or saved, so that values no control holds (the widths of hidden columns)
    // go back to the file unchanged.
    MainSettings m_settings;
    QString m_startFolder;
    QString m_lastFolder;
    QString m_commandLineFolder;
    bool m_scanOnStartDone = false;
    bool m_brokenMaskReported = false; // this scan has had its broken-mask message
    QString m_brokenMaskMessage;      // waiting for the end of the scan

    QPointer<TfmAddAudioCD> m_audioCd;
    int m_addedDiscs = 0; // discs added through the Audio CD window during this run

    std::array<int, ColumnCount> m_columnIndex{};
    QStringList m_columnOrder;
};

} // namespace kelvaro
