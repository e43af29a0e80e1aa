#pragma once

#include <QObject>

class QSocketNotifier;

namespace kelvaro {

// SIGTERM (a session logout, a shutdown, `kill`) as a Qt signal delivered by the event loop, so
// the program can save before it ends. The handler only writes a byte to a pipe; everything else
// happens on the GUI thread. The previous handler comes back when the object is destroyed.
class TerminationSignal : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignal(QObject* parent = nullptr);
    ~TerminationSignal() override;

Q_SIGNALS:
    void received();

private:
    void readPipe();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace kelvaro
