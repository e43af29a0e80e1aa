/*
 * Shows an audio CD from a drive or a disc image and adds it to the album table. The state timer
 * calls PollDrive every 500 ms. When the selected source first yields a disc, ReadDisc fills the
 * track grid and status panels, and m_lastRead keeps later ticks from refilling them. A CDDB
 * search runs through request; the results timer lists the matches a second later, and ShowMatch
 * fills the album fields from the chosen one. sbAddToGridClick builds an entry from the fields and
 * grid rows and appends it to the model.
 */
#include "TfmAddAudioCD.h"

#include "ui_TfmAddAudioCD.h"

#include "cd/AudioCdRow.h"
#include "cd/CdDrives.h"
#include "names/ValueFormat.h"
#include "readers/GenreList.h"
#include "table/AlbumTableModel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>

namespace kelvaro {

namespace {

// Combo item data under this role holds the device node or image path; the trailing image entry
// has none, which is how cbDrivesActivated tells it apart.
constexpr int SourceRole = Qt::UserRole;
constexpr int PollIntervalMs = 500;
constexpr int ResultsDelayMs = 1000;

QTableWidgetItem* fixedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

TfmAddAudioCD::TfmAddAudioCD(const AudioCdContext& context, QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , ui(std::make_unique<Ui::TfmAddAudioCD>())
    , m_context(context)
{
    ui->setupUi(this);
    ui->imgCD->setPixmap(style()->standardIcon(QStyle::SP_DriveCDIcon).pixmap(24, 24));
    ui->edt_genre->addItems(GenreNames());
    ui->edt_genre->setCurrentIndex(-1);

    // The panel of width 50, the added-discs count, gets stretch 1 and takes the rest of the
    // status bar; the order of this list fixes the indices m_panels[0..3] used by setStatusPanels
    // and sbAddToGridClick.
    const QList<std::pair<QString, int>> panels{{tr("Треков: "), 80}, {tr("Время диска: "), 150},
                                                {tr("Размер: "), 150}, {tr(" Добавлено позиций: "), 50}};
    for (const auto& [caption, width] : panels) {
        auto* panel = new QLabel(caption, ui->SB);
        panel->setMinimumWidth(width);
        ui->SB->addWidget(panel, width == 50 ? 1 : 0);
        m_panels.append(panel);
    }

    connect(ui->sbGetAlbum, &QPushButton::clicked, this, &TfmAddAudioCD::sbGetAlbumClick);
    connect(ui->sbPlay, &QPushButton::clicked, this, &TfmAddAudioCD::sbPlayClick);
    connect(ui->sbAddToGrid, &QPushButton::clicked, this, &TfmAddAudioCD::sbAddToGridClick);
    connect(ui->sbClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->lbResults, &QListWidget::itemClicked, this, &TfmAddAudioCD::ShowMatch);
    connect(ui->cbDrives, &QComboBox::activated, this, &TfmAddAudioCD::cbDrivesActivated);

    m_stateTimer.setInterval(PollIntervalMs);
    connect(&m_stateTimer, &QTimer::timeout, this, &TfmAddAudioCD::PollDrive);
    m_timer.setInterval(ResultsDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TfmAddAudioCD::TimerTick);

    // ClearWindow must come after the panel setup, since it writes panels 0 to 2; EnumerateDrives
    // may start polling at once.
    ClearWindow();
    EnumerateDrives();
    // The results timer runs from the start, so "Найдено: 0" shows a second after opening.
    m_timer.start();

    ui->CDDAGrid->setColumnWidth(0, 30);
    ui->CDDAGrid->setColumnWidth(2, 40);
    // Column 1 starts as the viewport width less 55 pixels and then stretches with the view, while
    // the last column no longer does.
    ui->CDDAGrid->setColumnWidth(1, ui->CDDAGrid->viewport()->width() - 55);
    ui->CDDAGrid->horizontalHeader()->setStretchLastSection(false);
    ui->CDDAGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    if (parent)
        move(parent->geometry().center() - rect().center());
}

TfmAddAudioCD::~TfmAddAudioCD() = default;

// ---- Drives ---------------------------------------------------------------------------------

void TfmAddAudioCD::EnumerateDrives()
{
    ui->cbDrives->clear();
    // When the context supplies a drives function, it takes the place of the system's drive
    // enumeration.
    const QList<CdDriveInfo> drives = m_context.drives ? m_context.drives() : kelvaro::EnumerateDrives();
    for (const CdDriveInfo& drive : drives)
        ui->cbDrives->addItem(DriveItemText(drive), drive.device);
    // Last item: a disc image stands in for a drive.
    ui->cbDrives->addItem(tr("Образ диска..."));
    // Polling starts only when there is a drive; with none the selection is empty, and PollDrive
    // would find no source anyway.
    if (!drives.isEmpty()) {
        ui->cbDrives->setCurrentIndex(0);
        m_previousDrive = 0;
        m_stateTimer.start();
    } else {
        ui->cbDrives->setCurrentIndex(-1);
    }
}

void TfmAddAudioCD::cbDrivesActivated(int index)
{
    // Drive and image items carry a source; only the trailing image entry has none, and choosing
    // it leads to the file dialog.
    if (ui->cbDrives->itemData(index, SourceRole).isValid()) {
        m_previousDrive = index;
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, tr("Образ диска"), QString(),
                                                      tr("Образы дисков (*.cue *.toc *.nrg);;Все файлы (*)"));
    // A cancelled dialog or an unreadable file puts the selection back on m_previousDrive, so the
    // image entry never stays selected; only the unreadable file gets a warning.
    if (path.isEmpty() || !OpenImage(path)) {
        if (!path.isEmpty())
            QMessageBox::warning(this, tr("Внимание!"), tr("Не удаётся прочитать образ диска %1").arg(path));
        ui->cbDrives->setCurrentIndex(m_previousDrive);
    }
}

bool TfmAddAudioCD::OpenImage(const QString& path)
{
    if (!kelvaro::ReadDisc(path))
        return false;
    // An image opened before is found by its path and reselected rather than listed twice. A new
    // one goes just above the image entry: with two drives the count is 3, so the image lands at
    // index 2.
    int index = ui->cbDrives->findData(path, SourceRole);
    if (index < 0) {
        index = ui->cbDrives->count() - 1; // before "Образ диска..."
        ui->cbDrives->insertItem(index, QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), tr("Образ диска")), path);
    }
    ui->cbDrives->setCurrentIndex(index);
    m_previousDrive = index;
    m_stateTimer.start();
    // Reads the disc at once instead of waiting for the next 500 ms tick.
    PollDrive();
    return true;
}

QString TfmAddAudioCD::CurrentSource() const
{
    return ui->cbDrives->currentData(SourceRole).toString();
}

bool TfmAddAudioCD::discShown() const
{
    return !ui->imgCD->isHidden();
}

void TfmAddAudioCD::PollDrive()
{
    const QString source = CurrentSource();
    if (source.isEmpty())
        return;
    // The disc is read on every tick, but the window is refilled only when the source differs from
    // m_lastRead, so edits to titles and fields survive later ticks.
    const std::optional<DiscToc> toc = kelvaro::ReadDisc(source);
    if (toc) {
        ui->imgCD->setVisible(true);
        if (m_lastRead != source) {
            m_lastRead = source;
            ReadDisc(*toc);
        }
    } else {
        // With no disc the window is emptied and m_lastRead set to an empty string, so the next
        // disc read from this source counts as new and is shown again.
        ui->imgCD->setVisible(false);
        ClearWindow();
        m_lastRead = QString();
    }
}

void TfmAddAudioCD::ClearWindow()
{
    ui->CDDAGrid->clearContents();
    // Two rows remain: row 0 with the column captions and row 1, the empty last row.
    ui->CDDAGrid->setRowCount(2);
    ui->CDDAGrid->setItem(0, 0, fixedItem(QStringLiteral("#")));
    ui->CDDAGrid->setItem(0, 1, fixedItem(tr("Треки")));
    ui->CDDAGrid->setItem(0, 2, fixedItem(tr("Время")));
    ui->edt_artist->clear();
    ui->edt_album->clear();
    ui->edt_genre->setCurrentIndex(-1);
    ui->edt_genre->clearEditText();
    ui->edt_year->clearEditText();
    setStatusPanels(QString(), QString(), QString());
    ui->lbFound->setText(tr("Найдено: "));
    m_discTime.clear();
    m_discSize.clear();
    m_toc = DiscToc();
    ui->SB->setToolTip(QString());
    ui->lbResults->clear();
    m_trackLines.clear();
}

void TfmAddAudioCD::setStatusPanels(const QString& tracks, const QString& time, const QString& size)
{
    m_panels[0]->setText(tr("Треков: ") + tracks);
    m_panels[1]->setText(tr("Время диска: ") + time);
    m_panels[2]->setText(tr("Размер: ") + size);
}

void TfmAddAudioCD::ReadDisc(const DiscToc& toc)
{
    ClearWindow();
    if (!toc.isAudioCd())
        return;
    m_toc = toc;
    const int n = static_cast<int>(toc.tracks.size());
    // Tracks take rows 1 to n between the caption row and the empty last row; 12 tracks give 14
    // rows, with track 12 in row 12 and row 13 empty.
    ui->CDDAGrid->setRowCount(n + 2);
    for (int i = 0; i < n; ++i) {
        const CdTrack& track = toc.tracks[i];
        ui->CDDAGrid->setItem(i + 1, 0, new QTableWidgetItem(QString::number(i + 1)));
        ui->CDDAGrid->setItem(i + 1, 1, new QTableWidgetItem(TrackName(track)));
        ui->CDDAGrid->setItem(i + 1, 2, new QTableWidgetItem(FormatMS(TrackSeconds(track))));
    }
    const DiscTexts texts = DiscTextsOf(toc, m_context.options());
    m_discTime = texts.time;
    m_discSize = texts.size;
    setStatusPanels(QString::number(n), texts.time, texts.size);
    ui->SB->setToolTip(tr("CDDB: %1\nMusicBrainz: %2").arg(CddbQueryId(toc), MusicBrainzDiscId(toc)));
}

// ---- CDDB -----------------------------------------------------------------------------------

bool TfmAddAudioCD::request(const std::function<QString()>& call)
{
    // m_requesting makes closeEvent refuse to close while the call runs. The window and cursor are
    // restored before any error is shown, and an empty error text means success.
    setEnabled(false);
    m_requesting = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString error = call();
    QApplication::restoreOverrideCursor();
    m_requesting = false;
    setEnabled(true);
    if (error.isEmpty())
        return true;
    QMessageBox::critical(this, tr("Ошибка"), error);
    return false;
}

void TfmAddAudioCD::sbGetAlbumClick()
{
    if (!discShown()) {
        QMessageBox::warning(this, tr("Внимание!"), tr("Не вставлен диск!"));
        return;
    }
    if (CurrentSource().isEmpty())
        return;
    // The query uses m_toc, the disc last read by ReadDisc; a successful query starts the
    // one-second results timer, and TimerTick then lists the matches.
    const QString query = CddbQueryId(m_toc);
    const CddbSettings& cddb = m_context.cddb;
    if (request([&] {
            return m_cddb.Query(cddb.serverUrl(), query, cddb.email, QStringLiteral("Kelvaro"), QStringLiteral("1.5"));
        }))
        m_timer.start();
}

void TfmAddAudioCD::TimerTick()
{
    // Stopping first makes each start a single tick; the count shown covers the whole list,
    // earlier searches included.
    m_timer.stop();
    if (const int count = m_cddb.MatchCount(); count > 0) {
        // A second search adds its matches after the first ones; the list empties with the disc.
        for (int i = 0; i < count; ++i)
            ui->lbResults->addItem(m_cddb.GetMatch(i));
        // Row 0 is the first list item, which after a repeated search is a match from the earlier
        // search; ShowMatch then reads that one.
        ui->lbResults->setCurrentRow(0);
        ShowMatch();
    }
    ui->lbFound->setText(tr("Найдено: ") + QString::number(ui->lbResults->count()));
}

void TfmAddAudioCD::ShowMatch()
{
    // Also runs on a click in the results list; a failed read leaves the fields as they were.
    const QListWidgetItem* item = ui->lbResults->currentItem();
    if (!item)
        return;
    const QString match = item->text();
    if (!request([&] { return m_cddb.ReadMatch(match); }))
        return;
    const TCDDBAlbum album = m_cddb.GetAlbum();
    ui->edt_artist->setText(album.TrackArtists.value(0));
    ui->edt_album->setText(album.Title);
    ui->edt_genre->setEditText(album.Genre);
    ui->edt_year->setEditText(album.Year);
    // Titles replace the track names; numbers, times and the row count stay as read from the disc.
    for (int i = 0; i < album.TrackTitles.size() && i + 2 < ui->CDDAGrid->rowCount(); ++i)
        ui->CDDAGrid->setItem(i + 1, 1, new QTableWidgetItem(album.TrackTitles[i]));
}

void TfmAddAudioCD::closeEvent(QCloseEvent* event)
{
    // The request's event loop runs inside this window's code; the window stays until it returns.
    if (m_requesting) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// ---- Table and player -----------------------------------------------------------------------

void TfmAddAudioCD::sbAddToGridClick()
{
    const int rows = ui->CDDAGrid->rowCount();
    // Two rows mean only the caption row and the empty last row, that is, no tracks.
    if (rows <= 2)
        return;
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem* item = ui->CDDAGrid->item(row, column);
        return item ? item->text() : QString();
    };
    AudioCdEntry entry{ui->edt_ID->text(), ui->edt_artist->text(), ui->edt_album->text(), ui->edt_year->currentText(),
                       ui->edt_genre->currentText(), ui->edt_comm->text(), ui->edt_note->text(), {}, {},
                       {m_discTime, m_discSize}};
    // Rows 1 to rows-2 are the tracks, so 14 rows give rows 1 to 12; a cell with no item gives an
    // empty string.
    for (int r = 1; r < rows - 1; ++r) {
        entry.trackTitles.append(cell(r, 1));
        entry.trackTimes.append(cell(r, 2));
    }
    m_trackLines = AudioCdTrackLines(entry);
    // The options are read now, so a setting changed while the window is open applies to this
    // album; the counter is shared with the main window and keeps counting across openings of this
    // window.
    m_context.model->appendAlbums({AudioCdRow(entry, QDate::currentDate(), m_context.options().chbGetNamesToComments)});
    ++*m_context.addedDiscs;
    m_panels[3]->setText(tr(" Добавлено позиций: ") + QString::number(*m_context.addedDiscs));
    Q_EMIT discAdded();
}

void TfmAddAudioCD::sbPlayClick()
{
    const QString player = m_context.playerPath ? m_context.playerPath() : QString();
    // The player is checked before the disc, so a missing player is reported even with no disc in.
    if (!QFileInfo(player).isFile()) {
        QMessageBox::warning(this, tr("Внимание!"),
                             tr("Внешний плеер не найден!") + u'\n' + tr("Проверьте правильность пути к плееру в настройках."));
        return;
    }
    if (!discShown()) {
        QMessageBox::warning(this, tr("Внимание!"), tr("Не вставлен диск!"));
        return;
    }
    // The device (or image) is one argument, whatever characters its path holds; no shell is involved.
    QProcess::startDetached(player, {CurrentSource()}, QFileInfo(player).absolutePath());
}

} // namespace kelvaro
