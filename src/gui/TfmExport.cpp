/*
 * Edits a copy of the album table before saving it as a file. The constructor loads the window and
 * HTML settings into the widgets, wires commands and shortcuts, then fills ExportTableModel from
 * the albums using the data sources the radio buttons name. The destructor, which WA_DeleteOnClose
 * runs on close, writes the widget state back. Cell commands act on the block SelectedCellBlock
 * finds, with the model's empty last row left out. Saving takes the grid in display order and
 * visibility from CurrentGrid and writes it through WriteExport in the chosen format.
 */
#include "TfmExport.h"
#include "ui_TfmExport.h"

#include "BusyTable.h"
#include "ColorCombo.h"
#include "ExternalPrograms.h"
#include "HintSwitch.h"
#include "TableSelection.h"
#include "TfmValue.h"

#include "export/ExportTableModel.h"
#include "io/IniFile.h"
#include "table/AlbumTableModel.h"
#include "table/ClipboardText.h"
#include "table/RowRun.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QShortcut>
#include <QUrl>

namespace kelvaro {

namespace {

// The model column of the album UID, the one column that text writes never touch.
constexpr int UidColumn = static_cast<int>(ExportColumn::Uid);


// One translated filter per export format, in the order of ExportFormats, so a filter's position
// in this list is also its format's; btSaveClick and SaveTo depend on that.
QStringList filters()
{
    QStringList list;
    for (const ExportFormatInfo& info : ExportFormats())
        list << QCoreApplication::translate("Export", info.filter);
    return list;
}

} // namespace

TfmExport::TfmExport(const AlbumTableModel& albums, const QString& settingsPath, const QString& programFolder, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , ui(std::make_unique<Ui::TfmExport>())
    , m_albums(albums)
    , m_settingsPath(settingsPath)
    , m_programFolder(programFolder)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    m_model = new ExportTableModel(this);
    ui->GridExp->setModel(m_model);
    // Keeps the selection to one rectangle, so the merged span that SelectedCellBlock computes has
    // no gaps.
    ui->GridExp->setSelectionMode(QAbstractItemView::ContiguousSelection);
    ui->GridExp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Movable sections let the display order differ from the model order; columnOrder and
    // applyColumnOrder translate between them.
    ui->GridExp->horizontalHeader()->setSectionsMovable(true);
    m_hints = new HintSwitch(this, ui->GridExp);
    for (QComboBox* combo : {ui->cbCaptionColor, ui->cbBGColor, ui->cbHeadBGColor, ui->cbTableBG, ui->cbHeadFontColor,
                             ui->cbTableFontColor, ui->cbBorderColor})
        FillColorCombo(combo);
    // Caption and cell alignment allow no button down; the header group always has one.
    for (QToolButton* b : {ui->btHeadAlignLeft, ui->btHeadAlignCenter, ui->btHeadAlignRight})
        b->setAutoExclusive(true);
    for (const auto& group : {std::array{ui->btCaptionAlignLeft, ui->btCaptionAlignCenter, ui->btCaptionAlignRight},
                              std::array{ui->btTableAlignLeft, ui->btTableAlignCenter, ui->btTableAlignRight}}) {
        for (QToolButton* b : group) {
            // The array is captured by value. When a button goes down, the others in its group are
            // released, and releasing the down button leaves the group with none.
            connect(b, &QToolButton::toggled, this, [group, b](bool down) {
                if (down) {
                    for (QToolButton* other : group) {
                        if (other != b)
                            other->setChecked(false);
                    }
                }
            });
        }
    }

    // FillExportTable reads its data sources from the widgets, so the settings must be loaded into
    // them first.
    loadSettings();
    setupCommands();
    setupShortcuts();
    FillExportTable();
}

TfmExport::~TfmExport()
{
    saveSettings();
}

// ---- Settings -----------------------------------------------------------------------------

void TfmExport::loadSettings()
{
    const IniFile ini(m_settingsPath);
    m_settings = ExportSettings::Load(ini);
    const ExportSettings& s = m_settings;
    resize(s.width, s.height);
    applyColumnOrder(s.columnOrder);
    // Each column box names its checkbox by object name and its flag by a member pointer into the
    // column set.
    for (const ExportColumnBox& box : ExportColumnBoxes())
        findChild<QCheckBox*>(QString::fromLatin1(box.objectName))->setChecked(s.columns.*box.flag);
    ui->chExecute->setChecked(s.execute);
    setHtmlOptions(s.html);
    // The radio button is found by the enum value in its name, so a mainData of 2 checks rbMain2;
    // the enum values and widget names must agree.
    findChild<QRadioButton*>(QStringLiteral("rbMain%1").arg(static_cast<int>(s.mainData)))->setChecked(true);
    findChild<QRadioButton*>(QStringLiteral("rbGenre%1").arg(static_cast<int>(s.genreData)))->setChecked(true);
    ui->cbRegister->setCurrentIndex(static_cast<int>(s.caseMode));
    ui->chbCorrectRoman->setChecked(s.correctRoman);
    ui->chbRightPanel->setChecked(s.showPanel);
    ui->RightPanel->setVisible(s.showPanel);
    ui->pnlSettings->setVisible(s.showSettingsPanel);
    ui->btOptions->setChecked(s.showSettingsPanel);
    ui->pageSettings->setCurrentIndex(s.activeSettingsPage);
    QHeaderView* header = ui->GridExp->horizontalHeader();
    // A stored width of zero or less leaves that section at its current size.
    for (int c = 0; c < ExportColumnCount; ++c) {
        if (s.columnWidths[c] > 0)
            header->resizeSection(c, s.columnWidths[c]);
    }
    applyColumnVisibility();
}

ExportSettings TfmExport::CurrentSettings() const
{
    // Starting from m_settings keeps the fields that have no widget here, such as the last export
    // path.
    ExportSettings s = m_settings;
    // A maximised or full-screen window stores its normal size, so it reopens at that size.
    const QSize size = isMaximized() || isFullScreen() ? normalGeometry().size() : this->size();
    s.width = size.width();
    s.height = size.height();
    s.columnOrder = columnOrder();
    s.columns = columnVisibility();
    s.execute = ui->chExecute->isChecked();
    s.html = htmlOptions();
    // If no button is checked, the value loaded from the settings stays.
    for (int i = 0; i < 4; ++i) {
        if (findChild<QRadioButton*>(QStringLiteral("rbMain%1").arg(i))->isChecked())
            s.mainData = static_cast<MainDataSource>(i);
    }
    for (int i = 0; i < 3; ++i) {
        if (findChild<QRadioButton*>(QStringLiteral("rbGenre%1").arg(i))->isChecked())
            s.genreData = static_cast<GenreSource>(i);
    }
    s.caseMode = static_cast<CaseMode>(ui->cbRegister->currentIndex());
    s.correctRoman = ui->chbCorrectRoman->isChecked();
    s.showPanel = ui->chbRightPanel->isChecked();
    s.showSettingsPanel = ui->pnlSettings->isVisibleTo(this);
    s.activeSettingsPage = ui->pageSettings->currentIndex();
    const QHeaderView* header = ui->GridExp->horizontalHeader();
    // Hidden columns keep the width last stored for them rather than the zero a hidden section
    // reports.
    for (int c = 0; c < ExportColumnCount; ++c) {
        if (!header->isSectionHidden(c))
            s.columnWidths[c] = header->sectionSize(c);
    }
    return s;
}

void TfmExport::saveSettings()
{
    IniFile ini(m_settingsPath);
    CurrentSettings().Save(ini);
    ini.save();
}

HtmlOptions TfmExport::htmlOptions() const
{
    auto align = [](QToolButton* left, QToolButton* center, QToolButton* right) {
        // The first button down wins; with none down the alignment is None.
        return left->isChecked() ? HtmlAlign::Left : center->isChecked() ? HtmlAlign::Center
                                                 : right->isChecked()  ? HtmlAlign::Right
                                                                       : HtmlAlign::None;
    };
    HtmlOptions o;
    o.title = ui->edTitle->text();
    o.caption = ui->edCaption->text();
    o.captionColor = ComboColor(ui->cbCaptionColor);
    o.pageBackground = ComboColor(ui->cbBGColor);
    o.headerBackground = ComboColor(ui->cbHeadBGColor);
    o.cellBackground = ComboColor(ui->cbTableBG);
    o.headerTextColor = ComboColor(ui->cbHeadFontColor);
    o.cellTextColor = ComboColor(ui->cbTableFontColor);
    o.gridLineColor = ComboColor(ui->cbBorderColor);
    // With no line style chosen the combo index is -1, which is read as the first style.
    o.rules = static_cast<HtmlRules>(std::max(0, ui->cbLines->currentIndex()));
    o.compress = ui->chbPerenos->isChecked();
    o.captionAlign = align(ui->btCaptionAlignLeft, ui->btCaptionAlignCenter, ui->btCaptionAlignRight);
    o.headerAlign = align(ui->btHeadAlignLeft, ui->btHeadAlignCenter, ui->btHeadAlignRight);
    o.cellAlign = align(ui->btTableAlignLeft, ui->btTableAlignCenter, ui->btTableAlignRight);
    o.captionItalic = ui->chCaptionItalic->isChecked();
    o.captionUnderline = ui->chCaptionUnderline->isChecked();
    o.headerItalic = ui->chHeadItalic->isChecked();
    o.headerUnderline = ui->chHeadUnderline->isChecked();
    o.cellItalic = ui->chTableItalic->isChecked();
    o.cellUnderline = ui->chTableUnderline->isChecked();
    return o;
}

void TfmExport::setHtmlOptions(const HtmlOptions& o)
{
    auto setAlign = [](HtmlAlign a, QToolButton* left, QToolButton* center, QToolButton* right) {
        // Each button is set on its own, so None releases all three.
        left->setChecked(a == HtmlAlign::Left);
        center->setChecked(a == HtmlAlign::Center);
        right->setChecked(a == HtmlAlign::Right);
    };
    ui->edTitle->setText(o.title);
    ui->edCaption->setText(o.caption);
    SetComboColor(ui->cbCaptionColor, o.captionColor);
    SetComboColor(ui->cbBGColor, o.pageBackground);
    SetComboColor(ui->cbHeadBGColor, o.headerBackground);
    SetComboColor(ui->cbTableBG, o.cellBackground);
    SetComboColor(ui->cbHeadFontColor, o.headerTextColor);
    SetComboColor(ui->cbTableFontColor, o.cellTextColor);
    SetComboColor(ui->cbBorderColor, o.gridLineColor);
    ui->cbLines->setCurrentIndex(static_cast<int>(o.rules));
    ui->chbPerenos->setChecked(o.compress);
    setAlign(o.captionAlign, ui->btCaptionAlignLeft, ui->btCaptionAlignCenter, ui->btCaptionAlignRight);
    setAlign(o.headerAlign, ui->btHeadAlignLeft, ui->btHeadAlignCenter, ui->btHeadAlignRight);
    setAlign(o.cellAlign, ui->btTableAlignLeft, ui->btTableAlignCenter, ui->btTableAlignRight);
    ui->chCaptionItalic->setChecked(o.captionItalic);
    ui->chCaptionUnderline->setChecked(o.captionUnderline);
    ui->chHeadItalic->setChecked(o.headerItalic);
    ui->chHeadUnderline->setChecked(o.headerUnderline);
    ui->chTableItalic->setChecked(o.cellItalic);
    ui->chTableUnderline->setChecked(o.cellUnderline);
}

// ---- Columns ------------------------------------------------------------------------------

void TfmExport::applyColumnOrder(const QStringList& order)
{
    QHeaderView* header = ui->GridExp->horizontalHeader();
    int position = 0;
    for (const QString& key : order) {
        const auto column = ExportColumnFromText(key);
        // With the order B, A, B, B moves to position 0 and A to 1, and the second B is skipped
        // because its visual index 0 is below 2. Columns the list omits keep their relative order
        // after the placed ones.
        if (!column || header->visualIndex(static_cast<int>(*column)) < position)
            continue; // unknown, or already placed by an earlier copy of the key
        header->moveSection(header->visualIndex(static_cast<int>(*column)), position++);
    }
}

QStringList TfmExport::columnOrder() const
{
    const QHeaderView* header = ui->GridExp->horizontalHeader();
    QStringList order;
    // The key list follows the display order, with logicalIndex turning each position into its
    // model column.
    for (int position = 0; position < header->count(); ++position)
        order << ExportColumnText(static_cast<ExportColumn>(header->logicalIndex(position)));
    return order;
}

ExportColumnVisibility TfmExport::columnVisibility() const
{
    ExportColumnVisibility v;
    for (const ExportColumnBox& box : ExportColumnBoxes())
        v.*box.flag = findChild<QCheckBox*>(QString::fromLatin1(box.objectName))->isChecked();
    return v;
}

void TfmExport::applyColumnVisibility()
{
    // This runs after each checkbox click and after every fill, so the boxes decide what is shown
    // after a refill too.
    const ExportColumnVisibility v = columnVisibility();
    for (int c = 0; c < ExportColumnCount; ++c)
        ui->GridExp->setColumnHidden(c, !IsExportColumnShown(static_cast<ExportColumn>(c), v));
}

ExportGrid TfmExport::CurrentGrid() const
{
    // The grid for the file follows the on-screen column order and the checkboxes, so the saved
    // file matches the view.
    return m_model->Grid(columnOrder(), columnVisibility());
}

// ---- Commands -----------------------------------------------------------------------------

void TfmExport::setupCommands()
{
    connect(ui->btFormat, &QToolButton::clicked, this, &TfmExport::btFormatClick);
    connect(ui->btUpdate, &QToolButton::clicked, this, &TfmExport::RefillWithQuestion);
    connect(ui->btSave, &QToolButton::clicked, this, &TfmExport::btSaveClick);
    // The panels follow their buttons directly; CurrentSettings reads the panel's visibility back.
    connect(ui->btOptions, &QToolButton::toggled, ui->pnlSettings, &QWidget::setVisible);
    connect(ui->chbRightPanel, &QCheckBox::toggled, ui->RightPanel, &QWidget::setVisible);
    connect(ui->btRemoveCols, &QToolButton::clicked, this, &TfmExport::btRemoveColsClick);
    connect(ui->btCopy2ClpBrd, &QToolButton::clicked, this, &TfmExport::btCopy2ClpBrdClick);
    connect(ui->btColsResize, &QToolButton::clicked, this, &TfmExport::btColsResizeClick);
    connect(ui->btScrollUp, &QToolButton::clicked, this, &TfmExport::btScrollUpClick);
    connect(ui->btScrollDown, &QToolButton::clicked, this, &TfmExport::btScrollDownClick);
    connect(ui->btSetText, &QToolButton::clicked, this, &TfmExport::btSetTextClick);
    for (const ExportColumnBox& box : ExportColumnBoxes())
        connect(findChild<QCheckBox*>(QString::fromLatin1(box.objectName)), &QCheckBox::clicked, this,
                &TfmExport::applyColumnVisibility);

    // A header click sorts by that column; a second click reverses. The trailing empty row
    // stays at the bottom and no album row is dropped.
    QHeaderView* header = ui->GridExp->horizontalHeader();
    // No column starts sorted; the model sorts only after a header click changes the indicator.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    // With the model as the receiver, the connection ends with the model; the sort runs while a
    // BusyTable for the view exists.
    connect(header, &QHeaderView::sortIndicatorChanged, m_model, [this](int column, Qt::SortOrder order) {
        BusyTable busy(ui->GridExp);
        m_model->sort(column, order);
    });

    connect(ui->GridExp, &QTableView::doubleClicked, this, &TfmExport::openValueEditor);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("GridPopup"));
    // Each action gets an object name as well as its text, so it can be found by name.
    auto item = [this](const char* name, const QString& text, auto slot) {
        QAction* action = m_popup->addAction(text, this, slot);
        action->setObjectName(QString::fromLatin1(name));
    };
    item("mUpdate", tr("Обновить таблицу"), &TfmExport::RefillWithQuestion);
    m_popup->addSeparator();
    item("mFormat", tr("Изменить регистр выделенных ячеек"), &TfmExport::btFormatClick);
    item("mSetText", tr("Изменить содержимое выделенных ячеек"), &TfmExport::btSetTextClick);
    m_popup->addSeparator();
    item("mCopy", tr("Копировать в буфер"), &TfmExport::btCopy2ClpBrdClick);
    m_popup->addSeparator();
    item("mDelRows", tr("Удалить строку"), &TfmExport::btRemoveColsClick);
    item("mSelectAll", tr("Выделить всё"), &TfmExport::SelectAllAlbums);
    ui->GridExp->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->GridExp, &QWidget::customContextMenuRequested, this, &TfmExport::showPopup);
    // A right click on a header selects its column and opens no menu.
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& at) {
        const int column = header->logicalIndexAt(at);
        if (column >= 0)
            ui->GridExp->selectColumn(column);
    });
}

void TfmExport::setupShortcuts()
{
    auto add = [this](const QKeySequence& keys, auto slot) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    add(QKeySequence(Qt::Key_Escape), &QWidget::close);
    add(QKeySequence(Qt::CTRL | Qt::Key_S), &TfmExport::btSaveClick);
    // Ctrl+B and F2 click the controls instead of setting state, so the toggled connections keep
    // panels and buttons in step.
    add(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { ui->chbRightPanel->click(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_C), &TfmExport::btCopy2ClpBrdClick);
    add(QKeySequence(Qt::CTRL | Qt::Key_Delete), &TfmExport::btRemoveColsClick);
    add(QKeySequence(Qt::Key_F5), &TfmExport::RefillWithQuestion);
    add(QKeySequence(Qt::Key_F2), [this] { ui->btOptions->click(); });
    // Opens the help file derived from the program folder with the desktop's handler, or warns
    // with the path it tried.
    add(QKeySequence(Qt::Key_F1), [this] {
        const QString help = HelpFilePath(m_programFolder);
        if (QFileInfo(help).isFile())
            QDesktopServices::openUrl(QUrl::fromLocalFile(help));
        else
            QMessageBox::warning(this, tr("Внимание!"), tr("Файл справки [%1] не найден!").arg(help));
    });
}

void TfmExport::showPopup(const QPoint& at)
{
    // On an album row the menu opens; on the header or an empty table the click selects the column.
    const QModelIndex cell = ui->GridExp->indexAt(at);
    // The empty last row is not a data row, so a right click there selects the column instead; a
    // click off any cell does nothing.
    if (cell.isValid() && m_model->isDataRow(cell.row())) {
        m_popup->popup(ui->GridExp->viewport()->mapToGlobal(at));
    } else if (cell.isValid()) {
        ui->GridExp->selectColumn(cell.column());
    }
}

void TfmExport::FillExportTable()
{
    BusyTable busy(ui->GridExp);
    // Main and genre sources come from the radio buttons now, not from the saved settings, so a
    // changed choice applies without saving.
    const ExportSettings s = CurrentSettings();
    kelvaro::FillExportTable(m_albums, s.mainData, s.genreData, *m_model);
    applyColumnVisibility();
}

void TfmExport::RefillWithQuestion()
{
    const auto answer = QMessageBox::question(this, tr("Запрос"), tr(" Обновить содержимое таблицы?"),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        FillExportTable();
}

CellBlock TfmExport::selectedBlock() const
{
    // dataRowCount keeps the empty last row out of the block; no column is left out.
    return SelectedCellBlock(*ui->GridExp, m_model->dataRowCount());
}

void TfmExport::btFormatClick()
{
    const CellBlock block = selectedBlock();
    if (block.isEmpty())
        return;
    BusyTable busy(ui->GridExp);
    // The case mode is the combo index and the Roman-numeral correction is the checkbox, both read
    // at the moment of the click.
    m_model->ConvertCaseInBlock(block, static_cast<CaseMode>(ui->cbRegister->currentIndex()), ui->chbCorrectRoman->isChecked());
}

void TfmExport::btSetTextClick()
{
    // With no data rows the input dialog is not shown.
    if (m_model->dataRowCount() == 0)
        return;
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("Введите текст"), tr("Текст запишется в выделенные ячейки"),
                                               QLineEdit::Normal, QString(), &ok);
    // Cancel writes nothing; an accepted empty entry is passed on as empty text.
    if (ok)
        WriteTextInSelection(text.trimmed());
}

void TfmExport::WriteTextInSelection(const QString& text)
{
    const CellBlock block = selectedBlock();
    if (block.isEmpty())
        return;
    BusyTable busy(ui->GridExp);
    // UID names the album; PATH, unlike in the album table, may be overwritten here.
    m_model->setTextInBlock(block, text, {UidColumn});
}

void TfmExport::btRemoveColsClick()
{
    const CellBlock block = selectedBlock();
    // Only the row span is tested, so rows are removed even when no selected column is shown; rows
    // 3 to 5 give RowRun{3, 3}.
    if (block.bottom < block.top)
        return;
    // The horizontal scroll position is kept across the removal and scrollTo, either of which can
    // move it.
    const int left = ui->GridExp->horizontalScrollBar()->value();
    {
        BusyTable busy(ui->GridExp);
        m_model->removeRun(RowRun{block.top, block.bottom - block.top + 1});
    }
    // Row top now holds the row after the removed run; the view scrolls to it only if it is a data
    // row.
    if (block.top < m_model->dataRowCount())
        ui->GridExp->scrollTo(m_model->index(block.top, 0));
    ui->GridExp->horizontalScrollBar()->setValue(left);
}

void TfmExport::btCopy2ClpBrdClick()
{
    const CellBlock block = selectedBlock();
    if (!block.isEmpty())
        QApplication::clipboard()->setText(ClipboardText(*m_model, block));
}

void TfmExport::btColsResizeClick()
{
    QHeaderView* header = ui->GridExp->horizontalHeader();
    // Each click switches modes: equal widths, then widths fitted to contents plus 2 pixels, then
    // equal widths again.
    m_fitNext = !m_fitNext;
    if (m_fitNext) {
        // Hidden columns count in the division; 960 pixels over 12 columns would give 80 each.
        const int width = ui->GridExp->viewport()->width() / ExportColumnCount;
        header->setDefaultSectionSize(width);
        for (int c = 0; c < ExportColumnCount; ++c)
            header->resizeSection(c, width);
    } else {
        for (int c = 0; c < ExportColumnCount; ++c) {
            ui->GridExp->resizeColumnToContents(c);
            header->resizeSection(c, header->sectionSize(c) + 2);
        }
    }
}

void TfmExport::btScrollUpClick()
{
    ui->GridExp->scrollToTop();
    ui->GridExp->selectRow(0);
    ui->GridExp->setFocus();
}

void TfmExport::btScrollDownClick()
{
    if (m_model->dataRowCount() == 0)
        return;
    ui->GridExp->scrollToBottom();
    // This is the last data row, not the empty row after it.
    ui->GridExp->selectRow(m_model->dataRowCount() - 1);
    ui->GridExp->setFocus();
}

void TfmExport::SelectAllAlbums()
{
    if (m_model->dataRowCount() == 0)
        return;
    // Covers every data row and every column, hidden ones included, and leaves the empty last row
    // out.
    const QItemSelection all(m_model->index(0, 0), m_model->index(m_model->dataRowCount() - 1, ExportColumnCount - 1));
    ui->GridExp->selectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
}

void TfmExport::openValueEditor(const QModelIndex& cell)
{
    if (m_model->dataRowCount() == 0 || !cell.isValid())
        return;
    // The editor is made once and reused; its accepted value goes to whichever cell is current at
    // that moment, not necessarily the one double-clicked.
    if (!m_valueEditor) {
        m_valueEditor = new TfmValue(this);
        connect(m_valueEditor, &TfmValue::valueAccepted, this,
                [this](const QString& text) { m_model->writeCell(ui->GridExp->currentIndex(), text); });
    }
    const QString text = m_model->data(cell, Qt::EditRole).toString();
    m_valueEditor->showCell(QString(), text);
    m_valueEditor->show();
    m_valueEditor->raise();
}

// ---- Save ---------------------------------------------------------------------------------

void TfmExport::btSaveClick()
{
    if (m_model->dataRowCount() == 0)
        return;
    // The folder of the last saved file; the home folder when that is gone (the program's own
    // folder, usually not writable on Linux, is no place for a list).
    const QString last = m_settings.lastPathToExport;
    // A last path of lists/a.html gives the folder lists; if that folder no longer exists, the
    // home folder is used.
    const QString lastFolder = last.isEmpty() ? QString() : QFileInfo(last).absolutePath();
    const QString folder = !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() ? lastFolder : QDir::homePath();

    const QStringList filterList = filters();
    QFileDialog dialog(this, tr("Сохранение результата"), folder);
    // The type handler below finds the name field by its object name, which the widget-based
    // dialog provides.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filterList);
    // m_filterIndex is 1-based; a value out of range is pulled to the first or last filter, and
    // the default name takes that format's extension.
    const int index = std::clamp(m_filterIndex, 1, static_cast<int>(filterList.size()));
    dialog.selectNameFilter(filterList[index - 1]);
    dialog.selectFile(QStringLiteral("Result") + QLatin1String(ExportFormats()[index - 1].extension));
    // Choosing another type puts its extension on the name typed so far.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filterList](const QString& filter) {
        const int chosen = filterList.indexOf(filter);
        auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (chosen < 0 || !nameEdit)
            return;
        QString name = nameEdit->text();
        // Only the part from the last dot on is replaced: "list.txt" becomes "list" plus the new
        // extension, while ".txt", whose dot comes first, is kept whole and gets the extension
        // appended.
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot > 0)
            name.truncate(dot);
        nameEdit->setText(name + QLatin1String(ExportFormats()[chosen].extension));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A filter text not in the list gives 0, which the clamp in SaveTo turns into the first
    // format.
    m_filterIndex = static_cast<int>(filterList.indexOf(dialog.selectedNameFilter())) + 1;
    SaveTo(dialog.selectedFiles().first(), m_filterIndex);
}

ExportOutcome TfmExport::SaveTo(const QString& chosenPath, int filterIndex)
{
    // The 1-based index is clamped to 1..6 and turned into an index into ExportFormats.
    const ExportFormat format = ExportFormats()[static_cast<size_t>(std::clamp(filterIndex, 1, 6) - 1)].format;
    const QString path = WithExportExtension(chosenPath, format);
    // The path is stored before writing, so it sets the next dialog's folder even if the write
    // fails.
    m_settings.lastPathToExport = path;
    ExportResult result;
    {
        // The busy cursor covers only the write; the messages below show with the normal cursor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        result = WriteExport(format, path, CurrentGrid(), {htmlOptions(), SystemDecimalSeparator()});
        QApplication::restoreOverrideCursor();
    }
    switch (result.outcome) {
    case ExportOutcome::Saved:
        QMessageBox::information(this, tr("Сообщение!"), tr("Результат успешно сохранён!"));
        // With this option on, the saved file opens in the desktop's default program for its type.
        if (ui->chExecute->isChecked())
            QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        break;
    case ExportOutcome::InUse:
        // A file in use gets two warnings: the in-use text, then the general error.
        QMessageBox::warning(this, tr("Внимание!"), FileInUseText());
        QMessageBox::warning(this, tr("Внимание!"), tr("Ошибка при сохранении результата!"));
        break;
    case ExportOutcome::Failed:
        // A CSV file that cannot be written says so with its path, and nothing more.
        if (format == ExportFormat::Csv)
            QMessageBox::critical(this, windowTitle(), CannotWriteFileText(path));
        else
            QMessageBox::warning(this, tr("Внимание!"), tr("Ошибка при сохранении результата!"));
        break;
    }
    return result.outcome;
}

// ---- Window life --------------------------------------------------------------------------
// The main window stays hidden while this one is open, so minimising this window minimises the
// whole program by itself.

void TfmExport::closeEvent(QCloseEvent* event)
{
    // The value editor is its own window, so it is closed along with this one.
    if (m_valueEditor)
        m_valueEditor->close();
    event->accept();
}

void TfmExport::followHints(const HintSwitch* source)
{
    // The source is kept so that its switches can be copied again on each activation.
    m_hintSource = source;
    applySourceHints();
}

void TfmExport::applySourceHints()
{
    if (m_hintSource) {
        m_hints->setControlHints(m_hintSource->controlHints());
        m_hints->setTableHints(m_hintSource->tableHints());
    }
}

void TfmExport::changeEvent(QEvent* event)
{
    // Becoming the active window copies the source's hint switches again, so changes made in the
    // other window while this one was inactive take effect.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        applySourceHints();
    QWidget::changeEvent(event);
}

} // namespace kelvaro
