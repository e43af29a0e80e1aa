#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>

namespace kelvaro::test {

// A local HTTP server on 127.0.0.1 that answers CDDB requests with canned replies. It runs on its
// own thread, so it answers while the test waits for a child process or in a blocking call.
class CddbTestServer : public QThread {
public:
    CddbTestServer();
    ~CddbTestServer() override;

    // The reply to requests whose target contains `command` (for example "cddb+query");
    // the last matching rule wins. Unmatched requests get a 404.
    void reply(const QByteArray& command, const QByteArray& body, int status = 200);
    // Accepts connections and never answers them.
    void setSilent(bool silent) { m_silent = silent; }

    quint16 port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    QString serverUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    // The request targets ("/~cddb/cddb.cgi?cmd=..."), in arrival order.
    QList<QByteArray> requests() const;

protected:
    void run() override;

private:
    struct Rule {
        QByteArray command;
        QByteArray body;
        int status;
    };

    QSemaphore m_listening;
    mutable QMutex m_mutex;
    QList<Rule> m_rules;
    QList<QByteArray> m_requests;
    std::atomic<bool> m_silent{false};
    std::atomic<bool> m_stop{false};
    std::atomic<quint16> m_port{0};
};

} // namespace kelvaro::test
