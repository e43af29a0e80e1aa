#pragma once

#include "scan/ScanOptions.h"
#include "settings/MainSettings.h"

#include <QTabWidget>

#include <memory>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace Ui {
class SettingsPages;
}

namespace kelvaro {

// The option pages of the main window's settings panel ("Сканер" ... "Обозначения"). The
// controls are where the options live while the program runs; the analysis never looks at
// them but gets a ScanOptions value read from them when a scan starts.
class SettingsPages : public QTabWidget {
    Q_OBJECT

public:
    explicit SettingsPages(QWidget* parent = nullptr);
    ~SettingsPages() override;

    Ui::SettingsPages& controls() { return *ui; }
    const Ui::SettingsPages& controls() const { return *ui; }

    // Every option of the pages into `options`; the top panel's fields are the window's.
    void ReadScanOptions(ScanOptions& options) const;
    // An empty threshold counts as 128, and a scan shows that in the field.
    void FillEmptyBitrateValue();

    // The stored options of the pages into their controls, and back. The column boxes of the
    // "Колонки" page are the window's (they act on its table).
    void LoadSettings(const MainSettings& settings);
    void SaveSettings(MainSettings& settings) const;

private:
    void bindMaskButtons(QComboBox* combo, QAbstractButton* add, QAbstractButton* remove);
    void AddMask(QComboBox* combo);
    void DeleteMask(QComboBox* combo);
    void chooseProgram(QLineEdit* field);

    std::unique_ptr<Ui::SettingsPages> ui;
};

} // namespace kelvaro
