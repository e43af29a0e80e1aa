#pragma once

#include "cd/DiscToc.h"
#include "cd/Tcddbinfo.h"
#include "settings/CddbSettings.h"
#include "scan/ScanOptions.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class TfmAddAudioCD;
}

namespace kelvaro {

class AlbumTableModel;
struct CdDriveInfo;

// What the Audio CD window takes from the main window.
struct AudioCdContext {
    AlbumTableModel* model = nullptr;
    // The counter of added discs; it lives as long as the program, not the window.
    int* addedDiscs = nullptr;
    // The options in force at the moment of use: time and size texts, track names to comments.
    std::function<ScanOptions()> options;
    std::function<QString()> playerPath;
    CddbSettings cddb;
    // The machine's CD drives; tests replace it.
    std::function<QList<CdDriveInfo>()> drives;
};

// The Audio CD window: watches the selected drive (or an opened disc image) for a disc, shows its
// tracks, looks it up in a CDDB database, and adds it to the main table as one album row.
class TfmAddAudioCD : public QDialog {
    Q_OBJECT

public:
    explicit TfmAddAudioCD(const AudioCdContext& context, QWidget* parent = nullptr);
    ~TfmAddAudioCD() override;

    // Adds a disc image to the drive list as a drive holding a ready disc and selects it.
    // Returns false (and changes nothing) when the file holds no readable disc.
    bool OpenImage(const QString& path);
    // The source of the selected drive list item: a device node or an image path.
    QString CurrentSource() const;

    // One tick of the drive poll, also run by the state timer every 500 ms.
    void PollDrive();

    void sbGetAlbumClick();
    void sbPlayClick();
    void sbAddToGridClick();
    void ShowMatch();

Q_SIGNALS:
    // A disc row was added to the main table.
    void discAdded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void EnumerateDrives();
    void cbDrivesActivated(int index);
    void ClearWindow();
    void ReadDisc(const DiscToc& toc);
    void TimerTick();
    void setStatusPanels(const QString& tracks, const QString& time, const QString& size);
    // Runs a blocking CDDB request with the window disabled and the busy cursor shown; shows the
    // error and returns false when the request failed.
    bool request(const std::function<QString()>& call);
    bool discShown() const;

    std::unique_ptr<Ui::TfmAddAudioCD> ui;
    AudioCdContext m_context;
    Tcddbinfo m_cddb;
    QTimer m_timer;
    QTimer m_stateTimer;
    QList<QLabel*> m_panels;
    DiscToc m_toc;
    QString m_discTime, m_discSize;
    QStringList m_trackLines;
    std::optional<QString> m_lastRead; // the source whose disc is shown; "" when none is ready
    int m_previousDrive = -1;
    bool m_requesting = false; // a CDDB request waits in its own event loop
};

} // namespace kelvaro
