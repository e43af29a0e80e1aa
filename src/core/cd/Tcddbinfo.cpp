/*
 * Builds the request URLs of the CDDB HTTP protocol and runs a lookup through the disc module's
 * httpGet. Query stores the server, the e-mail address and the client details, so a later Read or
 * ReadMatch reuses them. Each request clears the kept lines first, and only a received body fills
 * them again. MatchCount parses the kept query reply into the match list, so Read by index only
 * finds matches after MatchCount has run on a query reply.
 */
#include "cd/Tcddbinfo.h"

#include "cd/DiscAccess.h"

#include <QCoreApplication>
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
    // Query parameters are not percent-encoded; only their blanks become "+", e.g. "0a0b0c0d 2 150
    // …".
    return server + QStringLiteral("/~cddb/cddb.cgi?cmd=cddb+query+") + QString(queryParameters).replace(u' ', u'+')
        + QStringLiteral("&hello=") + helloUser(email) + QStringLiteral("+Tessaly+1.01&proto=5");
}

QString CddbReadUrl(const QString& server, const QString& category, const QString& discId, const QString& email,
                    const QString& clientName, const QString& clientVersion)
{
    // The category and disc id come from a server reply and are escaped; the client name only has
    // its blanks replaced and is wrapped in quotes.
    return server + QStringLiteral("/~cddb/cddb.cgi?cmd=cddb+read+") + urlPart(category) + u'+' + urlPart(discId)
        + QStringLiteral("&hello=") + helloUser(email) + QStringLiteral("+\"")
        + QString(clientName).replace(u' ', u'+') + QStringLiteral("\"+") + clientVersion + QStringLiteral("&proto=5");
}

QString Tcddbinfo::Query(const QString& server, const QString& queryParameters, const QString& email,
                         const QString& clientName, const QString& clientVersion)
{
    // The details are stored before the request, so they stay even when it fails.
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
    // Each call parses the kept lines again and replaces the previous matches.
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
    // value() gives an empty string for a missing part; the title and anything after it are
    // ignored.
    m_category = parts.value(0);
    m_discId = parts.value(1);
    return get(CddbReadUrl(m_server, m_category, m_discId, m_email, m_clientName, m_clientVersion));
}

QString Tcddbinfo::get(const QString& url)
{
    // Cleared before anything can fail, so every error path leaves no lines behind.
    m_lines.clear();
    m_lastUrl = url;

    QString error;
    const DiscAccess* access = LoadDiscAccess(&error);
    if (!access)
        return error;
    const HttpReply reply = access->httpGet(url, m_timeoutMs, MaxReplyBytes);
    switch (reply.outcome) {
    case HttpReply::Outcome::TimedOut:
        return QCoreApplication::translate("Tcddbinfo", "Сервер %1 не ответил за %2 с")
            .arg(QUrl(url).host())
            .arg(m_timeoutMs / 1000.0);
    case HttpReply::Outcome::TooLarge:
        return QCoreApplication::translate("Tcddbinfo", "Ответ сервера %1 слишком велик").arg(QUrl(url).host());
    case HttpReply::Outcome::Failed:
        return reply.error;
    case HttpReply::Outcome::Received:
        break;
    }
    m_lines = SplitReplyLines(reply.body);
    return {};
}

} // namespace kelvaro
