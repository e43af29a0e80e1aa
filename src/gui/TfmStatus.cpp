/*
 * Implements the scan's fixed-size progress tool window. The scan updates the title, the found and
 * viewed counts and the bar through the show methods. Every way of closing, whether Stop, Space or
 * the window's own close, runs through closeEvent, and closeEvent emits closed.
 */
#include "TfmStatus.h"

#include "ui_TfmStatus.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace kelvaro {

TfmStatus::TfmStatus(QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , ui(std::make_unique<Ui::TfmStatus>())
{
    ui->setupUi(this);
    setFixedSize(356, 66);
    connect(ui->btStop, &QPushButton::clicked, this, &QWidget::close);
}

TfmStatus::~TfmStatus() = default;

void TfmStatus::showSearching()
{
    setWindowTitle(tr("Поиск файлов..."));
}

void TfmStatus::showAlbumsFound(int count)
{
    ui->lbAlbums->setText(tr("Найдено альбомов: ") + QString::number(count));
    setWindowTitle(tr("Сканирование..."));
}

void TfmStatus::showViewed(int viewed, int percent)
{
    ui->lbViewed->setText(tr("Просмотрено альбомов: ") + QString::number(viewed));
    ui->Progress->setValue(percent);
}

void TfmStatus::resetCounters()
{
    ui->lbAlbums->setText(tr("Найдено альбомов: 0"));
    ui->lbViewed->setText(tr("Просмотрено альбомов: 0"));
    ui->Progress->setValue(0);
}

int TfmStatus::progress() const
{
    return ui->Progress->value();
}

void TfmStatus::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        close();
        return;
    }
    // Other keys go to the base class, so the usual widget key handling still applies.
    QWidget::keyPressEvent(event);
}

void TfmStatus::closeEvent(QCloseEvent* event)
{
    event->accept();
    Q_EMIT closed();
}

} // namespace kelvaro
