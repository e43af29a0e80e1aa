#include "TfmScaner.h"

#include "FrozenColumns.h"
#include "GridCommands.h"
#include "GridModel.h"
#include "GridPopup.h"
#include "HintSwitch.h"
#include "SettingsPages.h"
#include "TfmAddAudioCD.h"
#include "TfmExport.h"
#include "TfmStatus.h"
#include "ui_SettingsPages.h"
#include "ui_TfmScaner.h"

#include "io/Paths.h"
#include "settings/SettingsLocation.h"
#include "table/AlbumTableModel.h"

#include <QAction>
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

TfmScaner::TfmScaner(const LaunchOptions& launch, const VolumeQuery* volumes, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfmScaner>())
    , m_volumes(volumes ? *volumes : m_systemVolumes)
    , m_driver(m_analyzer, m_volumes)
    , m_programFolder(QCoreApplication::applicationDirPath())
    , m_commandLineFolder(launch.commandLineFolder)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    m_model = new GridModel(this);
    ui->Grid->setModel(m_model);
    ui->Grid->verticalHeader()->setDefaultSectionSize(18);
    ui->Grid->verticalHeader()->hide();
    ui->Grid->horizontalHeader()->setDefaultSectionSize(80);
    // The width command makes "#" 20 pixels wide, below the style's usual minimum.
    ui->Grid->horizontalHeader()->setMinimumSectionSize(16);
    ui->Grid->horizontalHeader()->setMinimumHeight(18);
    // ERRORS and "#" stay in view while the other columns scroll sideways.
    m_frozen = new FrozenColumns(ui->Grid, 2); // owned by the grid

    // The progress window is a window of its own, not a child: the main window is disabled
    // during a scan, and a disabled parent would disable its Stop button too.
    m_status = std::make_unique<TfmStatus>();
    connect(m_status.get(), &TfmStatus::closed, this, &TfmScaner::statusWindowClosed);

    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(RowFlushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &TfmScaner::flushPendingRows);
    connect(&m_driver, &ScanDriver::albumsFound, m_status.get(), &TfmStatus::showAlbumsFound);
    connect(&m_driver, &ScanDriver::albumAnalysed, this, &TfmScaner::albumAnalysed);
    // Sent from the scan thread, so queued: the reports stand in the event queue before the scan's end.
    connect(&m_driver, &ScanDriver::brokenMask, this, &TfmScaner::ReportBrokenMask);
    // Rescan results come from the worker thread, queued and in row order.
    connect(&m_rescan, &AlbumRescan::rowRead, this, &TfmScaner::rescanRowRead);

    // The stored options go into the controls first: the hints and the side panel follow them.
    m_settingsPath = SettingsFilePath(launch.settingsFile, m_programFolder);
    LoadMainSettings();
    m_driver.setJobs(m_settings.scanJobs);

    setupStatusPanels();
    setupTableCommands();
    setupSorting();
    setupShortcuts();

    connect(ui->edStartFolder, &QLineEdit::textChanged, this, &TfmScaner::edStartFolderChange);
    connect(ui->btRunScan, &QPushButton::clicked, this, &TfmScaner::btRunScanClick);
    connect(ui->btOpenStartFolder, &QToolButton::clicked, this, &TfmScaner::btOpenStartFolderClick);
    connect(ui->btSettings, &QToolButton::clicked, ui->pnlSettings, &QWidget::setVisible);
    connect(ui->btnAddCd, &QToolButton::clicked, this, &TfmScaner::btnAddCdClick);
    connect(ui->btOpenInExplorer, &QToolButton::clicked, this, &TfmScaner::btOpenInExplorerClick);
    connect(ui->btPlayAlbum, &QToolButton::clicked, this, &TfmScaner::btPlayAlbumClick);
    connect(ui->btOpenExtEditor, &QToolButton::clicked, this, &TfmScaner::btOpenExtEditorClick);
    connect(ui->btHelp, &QToolButton::clicked, this, &TfmScaner::btHelpClick);
    connect(ui->btExport, &QToolButton::clicked, this, &TfmScaner::btExportClick);
    const Ui::SettingsPages& pages = ui->pageSettings->controls();
    connect(pages.btRegAdd, &QPushButton::clicked, this, &TfmScaner::btRegAddClick);
    connect(pages.btRegDel, &QPushButton::clicked, this, &TfmScaner::btRegDelClick);
    // A logout ends the program without closing its window: save while the session asks.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { SaveMainSettings(); });

    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

TfmScaner::~TfmScaner()
{
    if (m_thread) {
        m_driver.requestStop();
        m_thread->wait();
    }
    if (m_rescanThread) {
        m_rescan.requestStop();
        m_rescanThread->wait();
    }
    // The Audio CD and export windows are windows of their own over this window's table; they go
    // first, without calling back into a window that is half destroyed. The export window saves
    // its sections as it goes, and the save below keeps them.
    if (m_audioCd) {
        disconnect(m_audioCd, nullptr, this, nullptr);
        delete m_audioCd;
    }
    if (m_export) {
        disconnect(m_export, nullptr, this, nullptr);
        delete m_export;
    }
    SaveMainSettings();
}

int TfmScaner::AlbumCount() const
{
    return m_model->albumCount();
}

QString TfmScaner::CurrentAlbumPath() const
{
    return m_commands->CurrentAlbumPath();
}

void TfmScaner::setupStatusPanels()
{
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
    // The window sees these keys before its controls.
    auto add = [this](const QKeySequence& keys, auto slot) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    add(QKeySequence(Qt::Key_F5), &TfmScaner::btRunScanClick);
    add(QKeySequence(Qt::CTRL | Qt::Key_O), &TfmScaner::btOpenStartFolderClick);
    add(QKeySequence(Qt::Key_F2), [this] { ui->btSettings->click(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_E), &TfmScaner::btOpenInExplorerClick);
    add(QKeySequence(Qt::CTRL | Qt::Key_P), &TfmScaner::btPlayAlbumClick);
    add(QKeySequence(Qt::CTRL | Qt::Key_T), &TfmScaner::btOpenExtEditorClick);
    add(QKeySequence(Qt::Key_F1), &TfmScaner::btHelpClick);
    add(QKeySequence(Qt::CTRL | Qt::Key_S), &TfmScaner::btExportClick);
    // The rescan keys work only while the table's popup menu is attached.
    add(QKeySequence(Qt::Key_F6), [this] {
        if (m_popup->isAttached())
            RescanSelected();
    });
    add(QKeySequence(Qt::Key_F7), [this] {
        if (m_popup->isAttached())
            RescanSelectedWithList();
    });
    add(QKeySequence(Qt::Key_Escape), &QWidget::close);
    add(QKeySequence(Qt::CTRL | Qt::Key_R), [this] { ui->btReset->click(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { ui->chbRightPanel->click(); });

    // These two only while the table has the focus.
    auto addForTable = [this](const QKeySequence& keys, QAbstractButton* button) {
        auto* shortcut = new QShortcut(keys, ui->Grid, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    };
    addForTable(QKeySequence(Qt::CTRL | Qt::Key_C), ui->btCopy2ClpBrd);
    addForTable(QKeySequence(Qt::CTRL | Qt::Key_Delete), ui->btRemoveCols);
}

void TfmScaner::setupTableCommands()
{
    m_commands = new GridCommands(this, ui->Grid, m_model, m_statusPanels);
    m_popup = new GridPopup(ui->Grid, m_frozen->view(), this);
    m_hints = new HintSwitch(this, ui->Grid);

    // Every table command waits while a scan or a rescan works on the rows.
    auto bind = [this](auto* sender, auto signal, auto command) {
        connect(sender, signal, this, [this, command] {
            if (!isBusy())
                command();
        });
    };
    GridCommands* c = m_commands;
    auto button = [&](QAbstractButton* b, auto command) { bind(b, &QAbstractButton::clicked, command); };
    button(ui->btRemoveCols, [c] { c->deleteSelectedRows(); });
    button(ui->btCopy2ClpBrd, [c] { c->copySelection(); });
    button(ui->btCheckAll, [c] { c->checkAll(true); });
    button(ui->btUnCheckAll, [c] { c->checkAll(false); });
    button(ui->btCHBInvert, [c] { c->invertChecks(); });
    button(ui->btColsResize, [c] { c->resizeColumns(); });
    button(ui->btScrollUp, [c] { c->goToFirstRow(); });
    button(ui->btScrollDown, [c] { c->goToLastRow(); });
    button(ui->btSetText, [c] { c->setTextInSelection(); });
    button(ui->btReset, [c] { c->clearTable(); });

    auto item = [&](const char* name, auto command) { bind(m_popup->action(name), &QAction::triggered, command); };
    item("mUpdateSelPos", [this] { RescanSelected(); });
    item("mUpdateSelPosWithList", [this] { RescanSelectedWithList(); });
    item("N5", [c] { c->selectAll(); });
    item("mCopy", [c] { c->copySelection(); });
    item("mSelAllAlb", [c] { c->checkAll(true); });
    item("mUnSelAllAlb", [c] { c->checkAll(false); });
    item("mCheckAlb", [c] { c->checkSelected(true); });
    item("mUnCheckAlb", [c] { c->checkSelected(false); });
    item("mGridClear", [c] { c->clearTable(); });
    item("mDelRows", [c] { c->deleteSelectedRows(); });
    item("mWidthCols", [c] { c->resizeColumns(); });
    connect(m_popup->action("mShowHideRigthPanel"), &QAction::triggered, ui->chbRightPanel, &QAbstractButton::click);

    connect(ui->Grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& cell) {
        if (!isBusy())
            m_commands->openValueEditor(cell);
    });
    connect(ui->Grid->selectionModel(), &QItemSelectionModel::currentChanged, m_commands, &GridCommands::showCurrentRow);

    ui->RightPanel->setVisible(ui->chbRightPanel->isChecked());
    connect(ui->chbRightPanel, &QCheckBox::toggled, ui->RightPanel, &QWidget::setVisible);
    const auto& other = ui->pageSettings->controls();
    connect(other.cbHints, &QCheckBox::clicked, this, &TfmScaner::applyHints);
    connect(other.cbTableHints, &QCheckBox::clicked, this, &TfmScaner::applyHints);
    applyHints();
}

void TfmScaner::applyHints()
{
    const auto& other = ui->pageSettings->controls();
    m_hints->setControlHints(other.cbHints->isChecked());
    m_hints->setTableHints(other.cbTableHints->isChecked());
}

void TfmScaner::setupSorting()
{
    // A header click sorts by that column and a second click on it reverses the order; the
    // views leave the selection alone. The fixed columns have their header in the view over
    // the table's left edge; both headers show the same indicator.
    QTableView* views[] = {ui->Grid, m_frozen->view()};
    for (QTableView* view : views) {
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        view->setSortingEnabled(true);
    }
    auto follow = [this](QHeaderView* from, QHeaderView* other) {
        connect(from, &QHeaderView::sortIndicatorChanged, this, [this, other](int column, Qt::SortOrder order) {
            const QSignalBlocker block(other); // the other view must not sort a second time
            other->setSortIndicator(column, order);
            m_commands->showCurrentRow();
        });
    };
    follow(views[0]->horizontalHeader(), views[1]->horizontalHeader());
    follow(views[1]->horizontalHeader(), views[0]->horizontalHeader());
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
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void TfmScaner::FormActivate()
{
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
    m_commands->showCurrentAlbumRow();
}

void TfmScaner::btOpenStartFolderClick()
{
    const QString current = QFileInfo(m_startFolder).isDir() ? m_startFolder : QString();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Select directory"), current);
    if (!chosen.isEmpty())
        showStartFolder(chosen);
}

void TfmScaner::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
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
    const QString folder = info.isDir() ? dropped : info.absolutePath();
    showStartFolder(folder);
    // Unlike the Run button, a drop scans without checking the folder first.
    RunScan();
    m_lastFolder = folder;
}

// ---- Scan -----------------------------------------------------------------------------------

void TfmScaner::btRunScanClick()
{
    if (isBusy())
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
    if (isBusy())
        return;
    m_driver.clearStop();
    setEnabled(false);
    m_status->showSearching();
    m_status->move(geometry().center() - m_status->rect().center());
    m_status->winId();
    if (m_status->windowHandle() && windowHandle())
        m_status->windowHandle()->setTransientParent(windowHandle());
    m_status->show();
    m_status->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const QString folder = m_startFolder;
    ui->pageSettings->FillEmptyBitrateValue();
    m_brokenMaskReported = false;
    const ScanOptions options = CurrentScanOptions();
    m_thread = QThread::create([this, folder, options] { m_outcome = m_driver.RunScan(folder, options); });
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
    m_statusPanels[0]->setText(QString::number(m_model->albumCount() + m_pendingRows.size()));
}

void TfmScaner::flushPendingRows()
{
    m_flushTimer.stop();
    m_model->appendAlbums(m_pendingRows);
    m_pendingRows.clear();
}

int TfmScaner::visibleGridRows() const
{
    const int rowHeight = qMax(1, ui->Grid->verticalHeader()->defaultSectionSize());
    return ui->Grid->viewport()->height() / rowHeight;
}

void TfmScaner::finishScan()
{
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;

    flushPendingRows();
    m_model->UpdateErrorsHeader();
    m_statusPanels[0]->setText(QString::number(AlbumCount()));
    m_status->resetCounters();
    m_status->close();
    setEnabled(true);
    QApplication::restoreOverrideCursor();

    if (m_outcome == ScanDriver::Outcome::NoAlbums)
        QMessageBox::warning(this, tr("Сообщение!"), tr("Поддерживаемые типы файлов не обнаружены!"));
    showDeferredBrokenMask();
    Q_EMIT scanFinished();
}

void TfmScaner::showDeferredBrokenMask()
{
    if (!m_brokenMaskMessage.isEmpty())
        QMessageBox::warning(this, tr("Внимание!"), std::exchange(m_brokenMaskMessage, QString()));
}

void TfmScaner::statusWindowClosed()
{
    m_driver.requestStop();
    setEnabled(true);
}

void TfmScaner::closeEvent(QCloseEvent* event)
{
    if (m_thread) {
        m_driver.requestStop();
        m_thread->wait();
    }
    if (m_rescanThread) {
        m_rescan.requestStop();
        m_rescanThread->wait();
    }
    QMainWindow::closeEvent(event);
}

// ---- Audio CD -------------------------------------------------------------------------------

TfmAddAudioCD* TfmScaner::AudioCdWindow() const
{
    return m_audioCd;
}

void TfmScaner::btnAddCdClick()
{
    if (isScanning())
        return;
    if (!m_audioCd) {
        AudioCdContext context;
        context.model = m_model;
        context.addedDiscs = &m_addedDiscs;
        context.options = [this] { return CurrentScanOptions(); };
        context.playerPath = [this] { return ui->pageSettings->controls().edExtPlayer->text(); };
        context.cddb = ui->pageSettings->ReadCddbSettings();
        // A window of its own (not a child), so that it stays on screen while this one is hidden.
        m_audioCd = new TfmAddAudioCD(context);
        m_audioCd->setAttribute(Qt::WA_DeleteOnClose);
        m_audioCd->move(geometry().center() - m_audioCd->rect().center());
        connect(m_audioCd, &TfmAddAudioCD::discAdded, this, &TfmScaner::audioCdAdded);
        connect(m_audioCd, &QObject::destroyed, this, &TfmScaner::audioCdClosed);
    }
    m_audioCd->show();
    m_audioCd->raise();
    hide();
}

void TfmScaner::audioCdAdded()
{
    m_statusPanels[0]->setText(QString::number(AlbumCount()));
}

void TfmScaner::audioCdClosed()
{
    show();
    raise();
    activateWindow();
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
    // The window is disabled during a scan, and so would be a message box it owns; a rescan
    // has its own messages between the rows.
    if (isBusy())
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

// ---- Rescan ---------------------------------------------------------------------------------

void TfmScaner::RescanSelected()
{
    startRescan(false);
}

void TfmScaner::RescanSelectedWithList()
{
    startRescan(true);
}

void TfmScaner::startRescan(bool withTrackList)
{
    if (isBusy())
        return;
    const auto rows = m_commands->selectedAlbums();
    if (!rows)
        return;
    const QList<AlbumRescan::Item> items = AlbumRescan::ItemsOf(*m_model, *rows);

    QCheckBox* namesToComments = ui->pageSettings->controls().chbGetNamesToComments;
    if (withTrackList) {
        m_namesToCommentsBefore = namesToComments->isChecked();
        namesToComments->setChecked(true);
    }
    ui->pageSettings->FillEmptyBitrateValue();
    m_brokenMaskReported = false;
    const ScanOptions options = CurrentScanOptions();

    // The rows are read on a worker thread so the window keeps drawing; the table takes no
    // input meanwhile, as the results name rows by their place.
    centralWidget()->setEnabled(false);
    centralWidget()->setCursor(Qt::WaitCursor);
    m_rescanWorkerDone = false;
    m_rescan.clearStop();
    m_rescanThread = QThread::create([this, items, options] { m_rescan.Run(items, options); });
    connect(m_rescanThread, &QThread::finished, this, [this] {
        m_rescanWorkerDone = true;
        drainRescanResults();
    });
    m_rescanThread->start();
}

void TfmScaner::rescanRowRead(const RescanResult& result)
{
    m_rescanResults.append(result);
    drainRescanResults();
}

void TfmScaner::drainRescanResults()
{
    // A warning holds the rows after it back until it is closed; results that arrive while it
    // is open wait in the queue.
    if (m_rescanWarningOpen)
        return;
    while (!m_rescanResults.isEmpty()) {
        const RescanResult result = m_rescanResults.takeFirst();
        if (result.folderFound) {
            if (result.update)
                m_model->applyUpdate(result.row, *result.update);
            continue;
        }
        m_rescanWarningOpen = true;
        QMessageBox::warning(this, tr("Внимание!"),
                             tr("Не найден альбом - \n\r") + result.path + QStringLiteral("\n\r") +
                                 tr("Обновить информацию невозможно!"));
        m_rescanWarningOpen = false;
    }
    if (m_rescanWorkerDone && m_rescanThread)
        finishRescan();
}

void TfmScaner::finishRescan()
{
    m_rescanThread->wait();
    m_rescanThread->deleteLater();
    m_rescanThread = nullptr;
    if (m_namesToCommentsBefore)
        ui->pageSettings->controls().chbGetNamesToComments->setChecked(*std::exchange(m_namesToCommentsBefore, std::nullopt));
    m_model->UpdateErrorsHeader();
    centralWidget()->unsetCursor();
    centralWidget()->setEnabled(true);
    m_commands->showCurrentRow();
    showDeferredBrokenMask();
    Q_EMIT rescanFinished();
}

// ---- Columns ---------------------------------------------------------------------------------

void TfmScaner::setupColumns(const QStringList& order, const ColumnVisibility& visibility)
{
    QHeaderView* header = ui->Grid->horizontalHeader();
    for (int position = 0; position < order.size() && position < ColumnCount; ++position) {
        const auto key = ColumnKeyFromText(order[position]);
        if (key)
            header->moveSection(header->visualIndex(static_cast<int>(*key)), position);
    }
    header->setSectionsMovable(true);
    connect(header, &QHeaderView::sectionMoved, this, &TfmScaner::GridColumnMoved);

    setColumnVisibility(visibility);
    for (const ColumnBox& box : ColumnBoxes()) {
        auto* check = findChild<QCheckBox*>(QString::fromLatin1(box.objectName));
        const QString name = QString::fromLatin1(box.objectName);
        connect(check, &QCheckBox::clicked, this, [this, name] { columnBoxClicked(name); });
    }
    ApplyColumnVisibility();
    refreshColumnOrder();
}

void TfmScaner::refreshColumnOrder()
{
    const QHeaderView* header = ui->Grid->horizontalHeader();
    m_columnOrder.clear();
    for (int position = 0; position < ColumnCount; ++position)
        m_columnOrder.append(ColumnKeyText(static_cast<ColumnKey>(header->logicalIndex(position))));
}

int TfmScaner::FindColumn(const QString& key) const
{
    const QHeaderView* header = ui->Grid->horizontalHeader();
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
    LocateColumns();
    const ColumnVisibility v = columnVisibility();
    QHeaderView* header = ui->Grid->horizontalHeader();
    for (int k = 0; k < ColumnCount; ++k)
        header->setSectionHidden(k, !IsColumnShown(static_cast<ColumnKey>(k), v));
}

} // namespace kelvaro
