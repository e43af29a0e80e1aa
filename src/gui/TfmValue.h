#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfmValue;
}

namespace kelvaro {

// The value editor: a small tool window on top of the others that edits one cell at a time.
// OK hands the trimmed text on (the tables write it into the cell current at that moment) and
// leaves the editor open; "Закрыть" closes and destroys it.
class TfmValue : public QDialog {
    Q_OBJECT

public:
    explicit TfmValue(QWidget* owner);
    ~TfmValue() override;

    // Shows a cell: its album path and its text.
    void showCell(const QString& albumPath, const QString& text);
    QString value() const;

Q_SIGNALS:
    void valueAccepted(const QString& text);

private:
    std::unique_ptr<Ui::TfmValue> ui;
};

} // namespace kelvaro
