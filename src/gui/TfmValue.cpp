/*
 * Builds the value editor as a non-modal tool dialog that deletes itself on close and centres
 * itself on its owner. It emits the trimmed cell text each time OK is pressed.
 */
#include "TfmValue.h"

#include "ui_TfmValue.h"

namespace kelvaro {

TfmValue::TfmValue(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::TfmValue>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    connect(ui->btOK, &QPushButton::clicked, this, [this] { Q_EMIT valueAccepted(value()); });
    connect(ui->btClose, &QPushButton::clicked, this, &QDialog::close);
    // Moves its own centre onto the owner's centre. Without an owner the position is left alone.
    if (owner)
        move(owner->geometry().center() - rect().center());
}

TfmValue::~TfmValue() = default;

void TfmValue::showCell(const QString& albumPath, const QString& text)
{
    ui->edtValuePath->setText(albumPath);
    ui->edValueCell->setText(text);
}

QString TfmValue::value() const
{
    return ui->edValueCell->text().trimmed();
}

} // namespace kelvaro
