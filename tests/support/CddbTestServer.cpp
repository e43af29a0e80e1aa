/*
 * Runs a loopback HTTP server on its own thread that answers each request with a canned body. The
 * constructor blocks until `run` is listening. `run` then takes one connection at a time, records
 * the request target and answers with the matching rule. `reply` and `requests` are called from
 * the test's thread, so the rules and recorded targets sit behind one mutex. The destructor raises
 * the stop flag and joins the thread.
 */
#include "CddbTestServer.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace kelvaro::test {

CddbTestServer::CddbTestServer()
{
    start();
    // Blocks until `run` has stored the port, so `port()` and `serverUrl()` are valid once the
    // constructor returns.
    m_listening.acquire();
}

CddbTestServer::~CddbTestServer()
{
    m_stop = true;
    // Every wait in `run` polls in 20 ms steps and checks `m_stop`, so joining is quick unless a
    // reply is being written.
    wait();
}

void CddbTestServer::reply(const QByteArray& command, const QByteArray& body, int status)
{
    QMutexLocker lock(&m_mutex);
    m_rules.append({command, body, status});
}

QList<QByteArray> CddbTestServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void CddbTestServer::run()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    m_port = server.serverPort();
    m_listening.release();

    std::vector<std::unique_ptr<QTcpSocket>> held; // silent connections stay open until the end
    while (!m_stop) {
        if (!server.waitForNewConnection(20))
            continue;
        std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
        QByteArray request;
        QElapsedTimer clock;
        clock.start();
        // Reads only up to the blank line that ends the headers and never reads a body. It gives
        // up after 5 s or on stop.
        while (!request.contains("\r\n\r\n") && clock.elapsed() < 5000 && !m_stop) {
            if (socket->waitForReadyRead(20))
                request += socket->readAll();
        }
        // The second word of the request line, e.g. "GET /~cddb/cddb.cgi?cmd=cddb+query HTTP/1.1"
        // gives "/~cddb/cddb.cgi?cmd=cddb+query". It is empty when nothing arrived.
        const QByteArray target = request.split(' ').value(1);
        Rule rule{{}, "not found", 404};
        {
            QMutexLocker lock(&m_mutex);
            m_requests.append(target);
            // Every rule is checked and later matches overwrite earlier ones, so the last added
            // rule wins.
            for (const Rule& r : m_rules) {
                if (target.contains(r.command))
                    rule = r;
            }
        }
        // Parked sockets stay open until the thread ends, so the client waits for a reply that
        // never comes.
        if (m_silent) {
            held.push_back(std::move(socket));
            continue;
        }
        socket->write("HTTP/1.1 " + QByteArray::number(rule.status) + (rule.status == 200 ? " OK" : " Error")
                      + "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(rule.body.size()) + "\r\n\r\n" + rule.body);
        socket->waitForBytesWritten(5000);
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(1000);
    }
}

} // namespace kelvaro::test
