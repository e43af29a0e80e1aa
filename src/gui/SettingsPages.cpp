#include "SettingsPages.h"

#include "DigitsOnlyValidator.h"
#include "ExecutableChooser.h"
#include "ui_SettingsPages.h"

#include "names/MaskList.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace kelvaro {

namespace {

// The item index of a radio group: the place of its checked button in the group's layout,
// -1 when none is checked.
int RadioIndex(const QGroupBox& group)
{
    int index = 0;
    const QLayout* layout = group.layout();
    for (int i = 0; i < layout->count(); ++i) {
        const auto* radio = qobject_cast<const QRadioButton*>(layout->itemAt(i)->widget());
        if (!radio)
            continue;
        if (radio->isChecked())
            return index;
        ++index;
    }
    return -1;
}

void SetRadioIndex(QGroupBox& group, int index)
{
    int at = 0;
    const QLayout* layout = group.layout();
    for (int i = 0; i < layout->count(); ++i) {
        auto* radio = qobject_cast<QRadioButton*>(layout->itemAt(i)->widget());
        if (radio && at++ == index)
            radio->setChecked(true);
    }
}

QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

MaskList ReadMaskList(const QComboBox& combo)
{
    MaskList list{Items(combo), combo.currentText()};
    // Typing into the field leaves the item chosen last current; it counts as selected only while
    // the field still shows it, so Delete never takes a mask the user no longer sees.
    const int index = combo.currentIndex();
    list.current = index >= 0 && combo.itemText(index) == list.text ? index : -1;
    return list;
}

void WriteMaskList(QComboBox& combo, const MaskList& list)
{
    combo.clear();
    combo.addItems(list.items);
    combo.setCurrentIndex(int(list.current));
    combo.setEditText(list.text);
}

// A stored mask list: its items, and its selected item shown (nothing when the index is outside).
void LoadMaskList(QComboBox& combo, const QStringList& items, int index)
{
    const bool listed = index >= 0 && index < items.size();
    WriteMaskList(combo, MaskList{items, listed ? items[index] : QString(), listed ? index : -1});
}

// The index that is stored: the selected item while the field still shows it, otherwise none.
int SelectedMaskIndex(const QComboBox& combo)
{
    return int(ReadMaskList(combo).current);
}

} // namespace

SettingsPages::SettingsPages(QWidget* parent)
    : QTabWidget(parent)
    , ui(std::make_unique<Ui::SettingsPages>())
{
    ui->setupUi(this);

    ui->edBitrValue->setValidator(new DigitsOnlyValidator(ui->edBitrValue));
    // cbbRoundSize and cbFormatDate are plain drop-down lists: such a list takes Backspace
    // itself and does nothing with it, so the key neither changes the choice nor travels on.

    bindMaskButtons(ui->cbGetAlbFromPath, ui->btAddAlbMaskPath, ui->btDelAlbMaskPath);
    // Mind the names: beside the folder and track masks the button called "Del..." adds and the
    // one called "Add..." deletes.
    bindMaskButtons(ui->cbbAlbNameMasks, ui->btDelAlbMask, ui->btAddAlbMask);
    bindMaskButtons(ui->cbbTrkNameMasks, ui->btDelTrkNameMaskDelTrkMask, ui->btDelTrkNameMaskAddTrMask);
    bindMaskButtons(ui->cbImageNameMasks, ui->SpeedButton1, ui->SpeedButton2);

    connect(ui->btExtPlayer, &QAbstractButton::clicked, this, [this] { chooseProgram(ui->edExtPlayer); });
    connect(ui->btExtEditor, &QAbstractButton::clicked, this, [this] { chooseProgram(ui->edExtEditor); });
}

SettingsPages::~SettingsPages() = default;

void SettingsPages::bindMaskButtons(QComboBox* combo, QAbstractButton* add, QAbstractButton* remove)
{
    // Inline completion would turn a typed "%n - %t" into the listed "%N - %T"; a mask is taken
    // exactly as typed.
    combo->setCompleter(nullptr);
    connect(add, &QAbstractButton::clicked, this, [this, combo] { AddMask(combo); });
    connect(remove, &QAbstractButton::clicked, this, [this, combo] { DeleteMask(combo); });
}

void SettingsPages::AddMask(QComboBox* combo)
{
    MaskList list = ReadMaskList(*combo);
    const AddMaskResult result = kelvaro::AddMask(list);
    WriteMaskList(*combo, list);
    if (result == AddMaskResult::AlreadyListed) {
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                        tr("Такой шаблон уже был добавлен!"), QMessageBox::Ok, this);
        box.exec();
        combo->setFocus();
    }
}

void SettingsPages::DeleteMask(QComboBox* combo)
{
    MaskList list = ReadMaskList(*combo);
    kelvaro::DeleteMask(list);
    WriteMaskList(*combo, list);
}

void SettingsPages::chooseProgram(QLineEdit* field)
{
    const QString chosen = ChooseExecutable(this, field->text());
    if (!chosen.isEmpty())
        field->setText(chosen);
}

CddbSettings SettingsPages::ReadCddbSettings() const
{
    CddbSettings cddb;
    if (const QString host = ui->edCddbServer->text().trimmed(); !host.isEmpty())
        cddb.host = host;
    cddb.port = ui->edCddbPort->value();
    cddb.email = ui->edCddbEmail->text().trimmed();
    return cddb;
}

void SettingsPages::ShowCddbSettings(const CddbSettings& cddb)
{
    ui->edCddbServer->setText(cddb.host);
    ui->edCddbPort->setValue(cddb.port);
    ui->edCddbEmail->setText(cddb.email);
}

void SettingsPages::FillEmptyBitrateValue()
{
    if (ui->edBitrValue->text().isEmpty())
        ui->edBitrValue->setText(QStringLiteral("128"));
}

void SettingsPages::ReadScanOptions(ScanOptions& options) const
{
    for (const OptionBox& box : OptionBoxes())
        options.*box.option = findChild<QCheckBox*>(QString::fromLatin1(box.objectName))->isChecked();

    // The generator gets the mask shown and the whole list; it builds its path mask list from
    // the items, so an add or delete takes effect with the next scan.
    options.cbGetAlbFromPath = ui->cbGetAlbFromPath->currentText();
    options.generatorMasks = Items(*ui->cbGetAlbFromPath);
    options.cbbAlbNameMasks = ui->cbbAlbNameMasks->currentText();
    options.cbbTrkNameMasks = ui->cbbTrkNameMasks->currentText();
    options.cbImageNameMasks = ui->cbImageNameMasks->currentText();

    options.rgFormatTime = static_cast<TimeFormat>(RadioIndex(*ui->rgFormatTime));
    options.rgFormatSize = static_cast<SizeFormat>(RadioIndex(*ui->rgFormatSize));
    options.cbbRoundSize = static_cast<SizeRounding>(ui->cbbRoundSize->currentIndex());
    options.rgTrkExtReg = RadioIndex(*ui->rgTrkExtReg);
    options.cbFormatDate = ui->cbFormatDate->currentIndex();
    options.edBitrValue = ui->edBitrValue->text();
}


void SettingsPages::LoadSettings(const MainSettings& settings)
{
    const ScanOptions& o = settings.scan;
    for (const OptionBox& box : OptionBoxes())
        findChild<QCheckBox*>(QString::fromLatin1(box.objectName))->setChecked(o.*box.option);
    ui->chbLeadZeroNumber->setChecked(settings.ledZero);
    ui->cbHints->setChecked(settings.appHintsShow);
    ui->cbTableHints->setChecked(settings.gridHintsShow);
    ui->chbScanOnStart->setChecked(settings.scanOnStart);
    ui->chbPlayCue->setChecked(settings.playCueFile);
    ui->edExtPlayer->setText(settings.extPlayerPath);
    ui->edExtEditor->setText(settings.extEditorPath);
    ShowCddbSettings(settings.cddb);

    LoadMaskList(*ui->cbGetAlbFromPath, settings.generatorMasks, settings.generatorMaskItem);
    LoadMaskList(*ui->cbbAlbNameMasks, settings.folderMasks, settings.folderMaskItem);
    LoadMaskList(*ui->cbbTrkNameMasks, settings.trackMasks, settings.trackMaskItem);
    LoadMaskList(*ui->cbImageNameMasks, settings.imageMasks, settings.imageMaskItem);

    SetRadioIndex(*ui->rgFormatTime, static_cast<int>(o.rgFormatTime));
    SetRadioIndex(*ui->rgFormatSize, static_cast<int>(o.rgFormatSize));
    SetRadioIndex(*ui->rgTrkExtReg, o.rgTrkExtReg);
    ui->cbbRoundSize->setCurrentIndex(static_cast<int>(o.cbbRoundSize));
    ui->cbFormatDate->setCurrentIndex(o.cbFormatDate);
    ui->edBitrValue->setText(o.edBitrValue);
    if (settings.settActiveIdx >= 0 && settings.settActiveIdx < count())
        setCurrentIndex(settings.settActiveIdx);
}

void SettingsPages::SaveSettings(MainSettings& settings) const
{
    ReadScanOptions(settings.scan);
    settings.ledZero = ui->chbLeadZeroNumber->isChecked();
    settings.appHintsShow = ui->cbHints->isChecked();
    settings.gridHintsShow = ui->cbTableHints->isChecked();
    settings.scanOnStart = ui->chbScanOnStart->isChecked();
    settings.playCueFile = ui->chbPlayCue->isChecked();
    settings.extPlayerPath = ui->edExtPlayer->text();
    settings.extEditorPath = ui->edExtEditor->text();
    settings.cddb = ReadCddbSettings();

    settings.generatorMasks = Items(*ui->cbGetAlbFromPath);
    settings.folderMasks = Items(*ui->cbbAlbNameMasks);
    settings.trackMasks = Items(*ui->cbbTrkNameMasks);
    settings.imageMasks = Items(*ui->cbImageNameMasks);
    settings.generatorMaskItem = SelectedMaskIndex(*ui->cbGetAlbFromPath);
    settings.folderMaskItem = SelectedMaskIndex(*ui->cbbAlbNameMasks);
    settings.trackMaskItem = SelectedMaskIndex(*ui->cbbTrkNameMasks);
    settings.imageMaskItem = SelectedMaskIndex(*ui->cbImageNameMasks);
    settings.settActiveIdx = currentIndex();
}

} // namespace kelvaro
