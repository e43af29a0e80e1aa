#pragma once

#include "cd/CddbReply.h"

#include <QString>
#include <QStringList>

namespace kelvaro {

// The request URLs of the HTTP form of the CDDB protocol (cddb.cgi, protocol level 5). The query
// introduces the program as "Tessaly 1.01", the read with the quoted client name and version;
// servers log both and answer either.
QString CddbQueryUrl(const QString& server, const QString& queryParameters, const QString& email);
QString CddbReadUrl(const QString& server, const QString& category, const QString& discId, const QString& email,
                    const QString& clientName, const QString& clientVersion);

// A CDDB lookup: a query for a disc's matches, then a read of one match's xmcd entry. Requests
// are blocking GETs: the caller waits in a local event loop until the reply, an error or the
// time-out, so the GUI thread keeps painting while it waits.
class Tcddbinfo {
public:
    static constexpr int DefaultTimeoutMs = 15000;

    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Each request returns the error text of a failed transfer (no connection, time-out, HTTP
    // error status), empty when a reply body arrived; its lines are kept either way (none after
    // a failure).
    QString Query(const QString& server, const QString& queryParameters, const QString& email,
                  const QString& clientName, const QString& clientVersion);
    // -1 before any request and after a failed one; otherwise the number of matches the last reply holds as a query reply.
    int MatchCount();
    QString GetMatch(int index) const { return m_matches.value(index); }
    // Reads the entry of a match of the last query; an index outside the matches reads nothing.
    QString Read(int matchIndex);
    // Reads the entry of a match text ("category discid title") kept from any earlier query.
    QString ReadMatch(const QString& match);
    // The last reply as an xmcd entry.
    TCDDBAlbum GetAlbum() const { return ParseXmcd(m_lines); }

    const QStringList& replyLines() const { return m_lines; }
    const QString& lastUrl() const { return m_lastUrl; }

private:
    QString get(const QString& url);

    int m_timeoutMs = DefaultTimeoutMs;
    QStringList m_lines;
    QStringList m_matches;
    QString m_server, m_queryParameters, m_email, m_clientName, m_clientVersion;
    QString m_category, m_discId;
    QString m_lastUrl;
};

} // namespace kelvaro
