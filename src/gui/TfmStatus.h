#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfmStatus;
}

namespace kelvaro {

// The scan's progress window. Closing it in any way (Stop, the Space key, its close box, or
// the scan's own end) asks the scan to stop.
class TfmStatus : public QWidget {
    Q_OBJECT

public:
    explicit TfmStatus(QWidget* parent = nullptr);
    ~TfmStatus() override;

    void showSearching();
    void showAlbumsFound(int count);
    void showViewed(int viewed, int percent);
    // Back to the idle texts: nothing found, nothing viewed, an empty bar.
    void resetCounters();
    int progress() const;

Q_SIGNALS:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TfmStatus> ui;
};

} // namespace kelvaro
