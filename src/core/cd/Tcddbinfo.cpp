#include "cd/Tcddbinfo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace kelvaro {

namespace {

// An xmcd entry is a few kilobytes; a body beyond this is not a CDDB reply.
constexpr qint64 MaxReplyBytes = 4 * 1024 * 1024;

QString helloUser(const QString& email)
{
    return QString(email).replace(u'@', u'+');
}

// Parts taken from a server reply go back into a URL: anything beyond plain words is escaped so
// that a reply cannot add parameters of its own to the next request.
QString urlPart(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QString CddbQueryUrl(const QString& server, const QString& queryParameters, const QString& email)
{
    return server + QStringLiteral("/~cddb/cddb.cgi?cmd=cddb+query+") + QString(queryParameters).replace(u' ', u'+')
        + QStringLiteral("&hello=") + helloUser(email) + QStringLiteral("+Tessaly+1.01&proto=5");
}

QString CddbReadUrl(const QString& server, const QString& category, const QString& discId, const QString& email,
                    const QString& clientName, const QString& clientVersion)
{
    return server + QStringLiteral("/~cddb/cddb.cgi?cmd=cddb+read+") + urlPart(category) + u'+' + urlPart(discId)
        + QStringLiteral("&hello=") + helloUser(email) + QStringLiteral("+\"")
        + QString(clientName).replace(u' ', u'+') + QStringLiteral("\"+") + clientVersion + QStringLiteral("&proto=5");
}

Tcddbinfo::Tcddbinfo()
    : m_http(std::make_unique<QNetworkAccessManager>())
{
}

Tcddbinfo::~Tcddbinfo() = default;

QString Tcddbinfo::Query(const QString& server, const QString& queryParameters, const QString& email,
                         const QString& clientName, const QString& clientVersion)
{
    m_server = server;
    m_queryParameters = queryParameters;
    m_email = email;
    m_clientName = clientName;
    m_clientVersion = clientVersion;
    return get(CddbQueryUrl(server, queryParameters, email));
}

int Tcddbinfo::MatchCount()
{
    if (m_lines.isEmpty())
        return -1;
    m_matches = ParseMatches(m_lines);
    return static_cast<int>(m_matches.size());
}

QString Tcddbinfo::Read(int matchIndex)
{
    if (matchIndex < 0 || matchIndex >= m_matches.size())
        return QCoreApplication::translate("Tcddbinfo", "Нет совпадения с номером %1").arg(matchIndex + 1);
    return ReadMatch(m_matches[matchIndex]);
}

QString Tcddbinfo::ReadMatch(const QString& match)
{
    // "category discid title"
    const QStringList parts = match.split(u' ');
    m_category = parts.value(0);
    m_discId = parts.value(1);
    return get(CddbReadUrl(m_server, m_category, m_discId, m_email, m_clientName, m_clientVersion));
}

QString Tcddbinfo::get(const QString& url)
{
    m_lines.clear();
    m_lastUrl = url;

    QNetworkRequest request{QUrl(url)};
    QNetworkReply* reply = m_http->get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    bool tooLarge = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > MaxReplyBytes && !tooLarge) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(m_timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    QString error;
    if (timedOut) {
        error = QCoreApplication::translate("Tcddbinfo", "Сервер %1 не ответил за %2 с")
                    .arg(QUrl(url).host())
                    .arg(m_timeoutMs / 1000.0);
    } else if (tooLarge) {
        error = QCoreApplication::translate("Tcddbinfo", "Ответ сервера %1 слишком велик").arg(QUrl(url).host());
    } else if (reply->error() != QNetworkReply::NoError) {
        error = reply->errorString();
    } else {
        m_lines = SplitReplyLines(reply->readAll());
    }
    reply->deleteLater();
    return error;
}

} // namespace kelvaro
