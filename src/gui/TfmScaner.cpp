/*
 * Runs the main window: it builds the album grid and the separate progress window, loads the
 * settings file, runs scans on a worker thread, and keeps the column layout and visibility in step
 * with the option check boxes. Each scan gets a fresh QThread, and `m_thread` being non-null is
 * what `isScanning()` reports. The driver's albumAnalysed signal queues rows in `m_pendingRows`,
 * which reach the model either at once or in timed batches; `finishScan` then flushes the rest,
 * restores the window and shows any held-back messages. Column positions are tracked by key text
 * in `m_columnOrder` and by key in `m_columnIndex`.
 */
#include "TfmScaner.h"

#include "FrozenColumns.h"
#include "GridModel.h"
#include "SettingsPages.h"
#include "TfmStatus.h"
#include "ui_SettingsPages.h"
#include "ui_TfmScaner.h"

#include "io/IniFile.h"
#include "settings/MainSettings.h"
#include "settings/SettingsLocation.h"
#include "table/AlbumTableModel.h"
#include "io/Paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QWindow>

#include <utility>

namespace kelvaro {

namespace {

// Rows reach the table in batches once they no longer fit on screen, so a long scan does not
// redraw the table for every album.
constexpr int RowFlushIntervalMs = 200;

} // namespace

// The initialisers depend on declaration order in the header: `m_systemVolumes`, then `m_volumes`,
// then `m_analyzer` (built on `m_volumes`), then `m_driver`. Reordering those fields would bind
// references to objects not yet constructed.
TfmScaner::TfmScaner(const LaunchOptions& launch, const VolumeQuery* volumes, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfmScaner>())
    , m_volumes(volumes ? *volumes : m_systemVolumes)
    , m_driver(m_analyzer, m_volumes)
    , m_programFolder(QCoreApplication::applicationDirPath())
    , m_commandLineFolder(launch.commandLineFolder)
{
    // Every later step reaches widgets through `ui`, so the form must be built first.
    ui->setupUi(this);
    setAcceptDrops(true);
    m_model = new GridModel(this);
    ui->Grid->setModel(m_model);
    // `visibleGridRows` divides the viewport height by this row height to decide when rows start
    // to batch.
    ui->Grid->verticalHeader()->setDefaultSectionSize(18);
    ui->Grid->verticalHeader()->hide();
    ui->Grid->horizontalHeader()->setDefaultSectionSize(80);
    ui->Grid->horizontalHeader()->setMinimumHeight(18);
    // ERRORS and "#" stay in view while the other columns scroll sideways.
    new FrozenColumns(ui->Grid, 2); // owned by the grid

    // The progress window is a window of its own, not a child: the main window is disabled
    // during a scan, and a disabled parent would disable its Stop button too.
    m_status = std::make_unique<TfmStatus>();
    // Closing the progress window by hand is the user's way to stop a scan.
    connect(m_status.get(), &TfmStatus::closed, this, &TfmScaner::statusWindowClosed);

    // Single-shot and started only when idle, so the first row that does not fit waits at most 200
    // ms, and later rows join that same flush.
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(RowFlushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &TfmScaner::flushPendingRows);
    connect(&m_driver, &ScanDriver::albumsFound, m_status.get(), &TfmStatus::showAlbumsFound);
    connect(&m_driver, &ScanDriver::albumAnalysed, this, &TfmScaner::albumAnalysed);
    // Sent from the scan thread, so queued: the reports stand in the event queue before the scan's end.
    connect(&m_driver, &ScanDriver::brokenMask, this, &TfmScaner::ReportBrokenMask);

    IniFile ini(SettingsFilePath(launch.settingsFile, m_programFolder));
    ini.createIfMissing();
    const MainSettings settings = MainSettings::Load(ini);
    // The settings are applied before `setupColumns` and the signal connections below, so loading
    // them triggers none of the change handlers.
    ui->pageSettings->controls().chbScanOnStart->setChecked(settings.scanOnStart);
    m_lastFolder = settings.lastScanPath;
    m_driver.setJobs(settings.scanJobs);
    ui->pnlSettings->setVisible(false);

    setupStatusPanels();
    setupColumns(settings.columnOrder, settings.columns);
    setupShortcuts();

    connect(ui->edStartFolder, &QLineEdit::textChanged, this, &TfmScaner::edStartFolderChange);
    connect(ui->btRunScan, &QPushButton::clicked, this, &TfmScaner::btRunScanClick);
    connect(ui->btOpenStartFolder, &QToolButton::clicked, this, &TfmScaner::btOpenStartFolderClick);
    // The button's clicked(bool) argument drives setVisible directly; F2 reaches the same path by
    // clicking the button.
    connect(ui->btSettings, &QToolButton::clicked, ui->pnlSettings, &QWidget::setVisible);
    connect(ui->Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfmScaner::updateCurrentAlbum);

    resize(790, 563);
    // Centres the 790×563 window in the screen's available area.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

TfmScaner::~TfmScaner()
{
    // The thread's lambda captures `this`, so the worker must have stopped before members are
    // destroyed. The stop request comes first so that wait() can return.
    if (m_thread) {
        m_driver.requestStop();
        m_thread->wait();
    }
}

int TfmScaner::AlbumCount() const
{
    return m_model->albumCount();
}

void TfmScaner::setupStatusPanels()
{
    // Three panels: the album count, the current row and the album path. Only the path panel
    // (index 2) has stretch factor 1 and takes the spare width.
    for (size_t i = 0; i < m_statusPanels.size(); ++i) {
        auto* panel = new QLabel(ui->UpStatus);
        panel->setMinimumWidth(50);
        ui->UpStatus->addWidget(panel, i == 2 ? 1 : 0);
        m_statusPanels[i] = panel;
    }
    m_statusPanels[0]->setText(QString::number(0));
    m_statusPanels[2]->setText(tr("Альбом не выбран..."));
}

void TfmScaner::setupShortcuts()
{
    // `slot` is either a member pointer or a lambda. Passing `this` as context drops the
    // connection when the window dies.
    auto add = [this](const QKeySequence& keys, auto slot) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    add(QKeySequence(Qt::Key_F5), &TfmScaner::btRunScanClick);
    add(QKeySequence(Qt::CTRL | Qt::Key_O), &TfmScaner::btOpenStartFolderClick);
    add(QKeySequence(Qt::Key_F2), [this] { ui->btSettings->click(); });
}

// ---- Start folder, activation, drop -------------------------------------------------------

void TfmScaner::showStartFolder(const QString& folder)
{
    ui->edStartFolder->setText(folder);
    ui->edStartFolder->setToolTip(folder);
    // setText does not signal when the text is unchanged; the folder still becomes current.
    edStartFolderChange(folder);
}

void TfmScaner::edStartFolderChange(const QString& text)
{
    m_startFolder = WithoutTrailingSlash(text);
    m_lastFolder = m_startFolder;
}

bool TfmScaner::event(QEvent* event)
{
    // Catches activation here because no separate activation handler exists; the event still goes
    // on to the base class.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void TfmScaner::FormActivate()
{
    // This runs on every activation. With a command-line folder, the edit is set back to that
    // folder each time; otherwise it shows `m_lastFolder`, which follows every edit.
    if (!m_commandLineFolder.isEmpty()) {
        showStartFolder(m_commandLineFolder);
        // Once per program run: neither coming back from another window nor a rescan repeats it,
        // and a missing folder is reported once.
        if (ui->pageSettings->controls().chbScanOnStart->isChecked() && !m_scanOnStartDone && !isScanning()) {
            m_scanOnStartDone = true;
            btRunScanClick();
        }
    } else {
        showStartFolder(m_lastFolder);
    }
    updateCurrentAlbum();
}

void TfmScaner::btOpenStartFolderClick()
{
    // The dialog opens in the current start folder only when that folder exists. Otherwise it gets
    // an empty path and picks its own.
    const QString current = QFileInfo(m_startFolder).isDir() ? m_startFolder : QString();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Select directory"), current);
    if (!chosen.isEmpty())
        showStartFolder(chosen);
}

void TfmScaner::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL counts; a drag is accepted only when that one is a local file.
    if (!urls.isEmpty() && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void TfmScaner::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    DropPath(urls.first().toLocalFile());
}

void TfmScaner::DropPath(const QString& path)
{
    const QString dropped = WithoutTrailingSlash(path);
    const QFileInfo info(dropped);
    // A dropped file scans its containing folder. For example, dropping /music/a/01.flac scans
    // /music/a.
    const QString folder = info.isDir() ? dropped : info.absolutePath();
    showStartFolder(folder);
    // Unlike the Run button, a drop scans without checking the folder first.
    RunScan();
    m_lastFolder = folder;
}

void TfmScaner::updateCurrentAlbum()
{
    const QModelIndex current = ui->Grid->currentIndex();
    // Rows at or past `albumCount()` hold no album, so the panels keep their previous text.
    if (!current.isValid() || current.row() >= m_model->albumCount())
        return;
    m_currentAlbumPath = m_model->cell(current.row(), ColumnKey::Path).text;
    m_statusPanels[2]->setText(m_currentAlbumPath.isEmpty() ? tr("Альбом не выбран...") : m_currentAlbumPath);
    // The panel counts rows from 1.
    m_statusPanels[1]->setText(QString::number(current.row() + 1));
}

// ---- Scan -----------------------------------------------------------------------------------

void TfmScaner::btRunScanClick()
{
    // F5 can still arrive during a scan; it is ignored here.
    if (isScanning())
        return;
    if (QFileInfo(m_startFolder).isDir()) {
        m_lastFolder = m_startFolder;
        RunScan();
        return;
    }
    QMessageBox::warning(this, tr("Внимание!"), tr("Стартовая директория не найдена!"));
    ui->edStartFolder->selectAll();
    ui->edStartFolder->setFocus();
}

void TfmScaner::RunScan()
{
    // `DropPath` reaches this directly, so the running-scan guard is repeated here.
    if (isScanning())
        return;
    // Clears a stop request left by the previous scan, which would otherwise end this one at once.
    m_driver.clearStop();
    setEnabled(false);
    m_status->showSearching();
    m_status->move(geometry().center() - m_status->rect().center());
    // winId() creates the native window so that windowHandle() is non-null. The progress window
    // can then be made transient for the main window before it is shown.
    m_status->winId();
    if (m_status->windowHandle() && windowHandle())
        m_status->windowHandle()->setTransientParent(windowHandle());
    m_status->show();
    m_status->raise();
    // Paired with restoreOverrideCursor in `finishScan`; each scan pushes exactly one cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The folder and options are read on the GUI thread and copied into the lambda, so the worker
    // never touches widgets.
    const QString folder = m_startFolder;
    ui->pageSettings->FillEmptyBitrateValue();
    // Reset for each scan, so every scan can report one broken mask.
    m_brokenMaskReported = false;
    const ScanOptions options = CurrentScanOptions();
    // The worker writes `m_outcome`; `finishScan` reads it only after wait().
    m_thread = QThread::create([this, folder, options] { m_outcome = m_driver.RunScan(folder, options); });
    // The thread emits finished from itself, so `finishScan` runs queued on the GUI thread.
    connect(m_thread, &QThread::finished, this, &TfmScaner::finishScan);
    m_thread->start();
}

void TfmScaner::albumAnalysed(const AlbumRowUpdate& row, int viewed, int percent)
{
    m_pendingRows.append(row);
    // While the table still has room on screen each album shows at once; after that rows wait
    // for the next batch.
    if (m_model->albumCount() < visibleGridRows())
        flushPendingRows();
    else if (!m_flushTimer.isActive())
        m_flushTimer.start();
    m_status->showViewed(viewed, percent);
    // The count includes rows still waiting, so it can run ahead of the table.
    m_statusPanels[0]->setText(QString::number(m_model->albumCount() + m_pendingRows.size()));
}

void TfmScaner::flushPendingRows()
{
    // Stops the timer so that a direct flush is not followed by a second, empty one.
    m_flushTimer.stop();
    m_model->appendAlbums(m_pendingRows);
    m_pendingRows.clear();
}

int TfmScaner::visibleGridRows() const
{
    // qMax guards against dividing by zero.
    const int rowHeight = qMax(1, ui->Grid->verticalHeader()->defaultSectionSize());
    return ui->Grid->viewport()->height() / rowHeight;
}

void TfmScaner::finishScan()
{
    // finished is emitted just before the thread ends, so wait() makes sure it is done.
    // deleteLater is used because this slot runs from that thread's own signal.
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;

    // Rows still batched reach the model before the header and the count are updated.
    flushPendingRows();
    m_model->UpdateErrorsHeader();
    m_statusPanels[0]->setText(QString::number(AlbumCount()));
    m_status->resetCounters();
    m_status->close();
    setEnabled(true);
    QApplication::restoreOverrideCursor();

    // The message boxes come after setEnabled(true), so they can take input. std::exchange also
    // empties the held message for the next scan.
    if (m_outcome == ScanDriver::Outcome::NoAlbums)
        QMessageBox::warning(this, tr("Сообщение!"), tr("Поддерживаемые типы файлов не обнаружены!"));
    if (!m_brokenMaskMessage.isEmpty())
        QMessageBox::warning(this, tr("Внимание!"), std::exchange(m_brokenMaskMessage, QString()));
    Q_EMIT scanFinished();
}

void TfmScaner::statusWindowClosed()
{
    // Only asks the worker to stop. `m_thread` stays set until `finishScan`, so Run and drops are
    // still ignored until then.
    m_driver.requestStop();
    setEnabled(true);
}

void TfmScaner::closeEvent(QCloseEvent* event)
{
    // Same order as in the destructor: request the stop, then wait for the worker.
    if (m_thread) {
        m_driver.requestStop();
        m_thread->wait();
    }
    QMainWindow::closeEvent(event);
}

void TfmScaner::ReportBrokenMask(const QString& mask, const QString& message, int offset)
{
    // A broken mask fails the same way for every album; one message is enough to say what to fix.
    if (m_brokenMaskReported)
        return;
    m_brokenMaskReported = true;
    const QString text = tr("Шаблон \"%1\" не удаётся применить: %2 (позиция %3).\n"
                            "Пока шаблон не исправлен, проверки по нему не проходят.")
                             .arg(mask, message, QString::number(offset));
    // The window is disabled during a scan, and so would be a message box it owns.
    if (isScanning())
        m_brokenMaskMessage = text;
    else
        QMessageBox::warning(this, tr("Внимание!"), text);
}

ScanOptions TfmScaner::CurrentScanOptions() const
{
    ScanOptions options;
    ui->pageSettings->ReadScanOptions(options);
    options.edID = ui->edID->text();
    options.edNote = ui->edNote->text();
    return options;
}

// ---- Columns ---------------------------------------------------------------------------------

void TfmScaner::setupColumns(const QStringList& order, const ColumnVisibility& visibility)
{
    QHeaderView* header = ui->Grid->horizontalHeader();
    // Entries with unknown key text are skipped, and entries past ColumnCount are ignored. A
    // section's logical index equals its ColumnKey value.
    for (int position = 0; position < order.size() && position < ColumnCount; ++position) {
        const auto key = ColumnKeyFromText(order[position]);
        if (key)
            header->moveSection(header->visualIndex(static_cast<int>(*key)), position);
    }
    // The moves above happen before this connection, so `GridColumnMoved` neither reverts nor
    // records them.
    header->setSectionsMovable(true);
    connect(header, &QHeaderView::sectionMoved, this, &TfmScaner::GridColumnMoved);

    setColumnVisibility(visibility);
    for (const ColumnBox& box : ColumnBoxes()) {
        auto* check = findChild<QCheckBox*>(QString::fromLatin1(box.objectName));
        const QString name = QString::fromLatin1(box.objectName);
        // The object name is captured by value, so each box reports its own name.
        connect(check, &QCheckBox::clicked, this, [this, name] { columnBoxClicked(name); });
    }
    ApplyColumnVisibility();
    refreshColumnOrder();
}

void TfmScaner::refreshColumnOrder()
{
    const QHeaderView* header = ui->Grid->horizontalHeader();
    m_columnOrder.clear();
    // Builds key texts in display order; this list is what `ColumnOrder()` hands out.
    for (int position = 0; position < ColumnCount; ++position)
        m_columnOrder.append(ColumnKeyText(static_cast<ColumnKey>(header->logicalIndex(position))));
}

int TfmScaner::FindColumn(const QString& key) const
{
    const QHeaderView* header = ui->Grid->horizontalHeader();
    // Positions count hidden sections too, so hiding a column does not shift the others'
    // positions.
    for (int position = 0; position < header->count(); ++position) {
        if (ColumnKeyText(static_cast<ColumnKey>(header->logicalIndex(position))) == key)
            return position;
    }
    return -1;
}

void TfmScaner::LocateColumns()
{
    for (int k = 0; k < ColumnCount; ++k)
        m_columnIndex[static_cast<size_t>(k)] = FindColumn(ColumnKeyText(static_cast<ColumnKey>(k)));
}

void TfmScaner::GridColumnMoved(int logical, int oldVisual, int newVisual)
{
    Q_UNUSED(logical);
    // The two fixed columns stay in front and the last column stays where it is.
    if (oldVisual < 2 || newVisual < 2 || oldVisual == ColumnCount - 1) {
        QHeaderView* header = ui->Grid->horizontalHeader();
        const QSignalBlocker block(header);
        header->moveSection(newVisual, oldVisual);
        return;
    }
    LocateColumns();
    refreshColumnOrder();
}

ColumnVisibility TfmScaner::columnVisibility() const
{
    ColumnVisibility v;
    for (const ColumnBox& box : ColumnBoxes())
        v.*box.flag = findChild<QCheckBox*>(QString::fromLatin1(box.objectName))->isChecked();
    return v;
}

void TfmScaner::setColumnVisibility(const ColumnVisibility& visibility)
{
    for (const ColumnBox& box : ColumnBoxes())
        findChild<QCheckBox*>(QString::fromLatin1(box.objectName))->setChecked(visibility.*box.flag);
}

void TfmScaner::columnBoxClicked(const QString& objectName)
{
    ColumnVisibility v = columnVisibility();
    // The three bitrate boxes are linked through `ApplyBitrateInterlock`; other boxes pass through
    // unchanged. The result goes back into the boxes before the columns follow them.
    if (objectName == QLatin1String("chbBitrate"))
        ApplyBitrateInterlock(v, BitrateBox::Bitrate);
    else if (objectName == QLatin1String("chbBitrType"))
        ApplyBitrateInterlock(v, BitrateBox::BitrType);
    else if (objectName == QLatin1String("chbBitrValue"))
        ApplyBitrateInterlock(v, BitrateBox::BitrValue);
    setColumnVisibility(v);
    ApplyColumnVisibility();
}

void TfmScaner::ApplyColumnVisibility()
{
    // Refreshes the position table first, then hides each section by its logical index, which is
    // its key.
    LocateColumns();
    const ColumnVisibility v = columnVisibility();
    QHeaderView* header = ui->Grid->horizontalHeader();
    for (int k = 0; k < ColumnCount; ++k)
        header->setSectionHidden(k, !IsColumnShown(static_cast<ColumnKey>(k), v));
}

} // namespace kelvaro
