/*
 * Exercises Tcddbinfo against an in-process HTTP server from CddbTestServer, and the URL builders
 * it relies on. Query fills the match list read by MatchCount and GetMatch. Read(index) then
 * fetches the entry of that match and makes GetAlbum available, so the calls must run in that
 * order. Both calls return an empty string on success and an error text otherwise. MatchCount
 * stays -1 until a query gets a CDDB reply back.
 */
#include "cd/Tcddbinfo.h"

#include "CddbTestServer.h"

#include <QTcpServer>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Disc id, track count, two start frames and the disc seconds, in the form the query command
// takes.
const QString Query = QStringLiteral("7a0b1c2d 2 150 15000 400");
const QString Email = QStringLiteral("kelvaro@localhost");

QString query(Tcddbinfo& cddb, const test::CddbTestServer& server)
{
    return cddb.Query(server.serverUrl(), Query, Email, QStringLiteral("Kelvaro"), QStringLiteral("1.5"));
}

} // namespace

TEST(Tcddbinfo, RequestUrlsAreBuiltAsTheProtocolWants)
{
    // Spaces in the query become +, and the @ of the email becomes a + as well. CddbQueryUrl takes
    // no client name or version, so its hello carries the fixed client text shown here.
    EXPECT_EQ(CddbQueryUrl(QStringLiteral("http://h:80"), Query, Email),
              QStringLiteral("http://h:80/~cddb/cddb.cgi?cmd=cddb+query+7a0b1c2d+2+150+15000+400"
                             "&hello=kelvaro+localhost+Tessaly+1.01&proto=5"));
    // The read URL puts the client name in quotes, so "Kel varo" with its space stays one hello
    // field.
    EXPECT_EQ(CddbReadUrl(QStringLiteral("http://h:80"), QStringLiteral("rock"), QStringLiteral("7a0b1c2d"), Email,
                          QStringLiteral("Kel varo"), QStringLiteral("1.5")),
              QStringLiteral("http://h:80/~cddb/cddb.cgi?cmd=cddb+read+rock+7a0b1c2d"
                             "&hello=kelvaro+localhost+\"Kel+varo\"+1.5&proto=5"));
    // Parts of a server reply cannot add parameters of their own to the read request.
    EXPECT_EQ(CddbReadUrl(QStringLiteral("http://h:80"), QStringLiteral("rock&cmd=x"), QStringLiteral("1#2"), Email,
                          QStringLiteral("K"), QStringLiteral("1")),
              QStringLiteral("http://h:80/~cddb/cddb.cgi?cmd=cddb+read+rock%26cmd%3Dx+1%232"
                             "&hello=kelvaro+localhost+\"K\"+1&proto=5"));
}

TEST(Tcddbinfo, QueryThenReadAgainstALocalServer)
{
    test::CddbTestServer server;
    server.reply("cddb+query", "211 close matches found\r\nrock 7a0b1c2d Artist / Album\r\nmisc 11111111 Other / Disc\r\n.\r\n");
    server.reply("cddb+read+misc+11111111",
                 "210 misc 11111111 CD database entry follows\r\nDTITLE=Other / Disc\r\nDYEAR=2001\r\n"
                 "DGENRE=Jazz\r\nTTITLE0=One\r\nTTITLE1=Guest / Two\r\n.\r\n");

    Tcddbinfo cddb;
    // -1 means that no query has produced a reply yet.
    EXPECT_EQ(cddb.MatchCount(), -1);
    ASSERT_EQ(query(cddb, server), QString());
    ASSERT_EQ(cddb.MatchCount(), 2);
    // GetMatch is zero-based, so index 1 is the second match line.
    EXPECT_EQ(cddb.GetMatch(1), QStringLiteral("misc 11111111 Other / Disc"));
    // Read(1) builds its request from the genre and id of match 1, which the second registered
    // reply answers.
    ASSERT_EQ(cddb.Read(1), QString());
    const TCDDBAlbum album = cddb.GetAlbum();
    EXPECT_EQ(album.Title, QStringLiteral("Disc"));
    EXPECT_EQ(album.Year, QStringLiteral("2001"));
    // "One" has no artist of its own and takes the disc artist "Other" from DTITLE.
    EXPECT_EQ(album.TrackArtists, (QStringList{QStringLiteral("Other"), QStringLiteral("Guest")}));

    const QList<QByteArray> requests = server.requests();
    // One request for each call: the query and the read.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0], "/~cddb/cddb.cgi?cmd=cddb+query+7a0b1c2d+2+150+15000+400"
                           "&hello=kelvaro+localhost+Tessaly+1.01&proto=5");
    // The double quotes around the client name travel percent-encoded on the wire.
    EXPECT_EQ(QByteArray::fromPercentEncoding(requests[1]),
              "/~cddb/cddb.cgi?cmd=cddb+read+misc+11111111&hello=kelvaro+localhost+\"Kelvaro\"+1.5&proto=5");
}

TEST(Tcddbinfo, TransferFailuresAreReportedAndLeaveNoMatches)
{
    test::CddbTestServer server;
    // An HTTP 500 with a non-CDDB body is a transfer failure: it returns an error text and
    // MatchCount stays at -1.
    server.reply("cddb+query", "Internal Server Error", 500);
    Tcddbinfo cddb;
    EXPECT_NE(query(cddb, server), QString());
    EXPECT_EQ(cddb.MatchCount(), -1);

    // Nobody listens on a port that was just released.
    QTcpServer probe;
    // Listening and then closing frees a local port that has no listener, so connecting to it is
    // refused.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    EXPECT_NE(cddb.Query(QStringLiteral("http://127.0.0.1:%1").arg(closedPort), Query, Email, QStringLiteral("Kelvaro"),
                         QStringLiteral("1.5")),
              QString());

    // A read before any match exists asks nothing of the server.
    EXPECT_NE(cddb.Read(0), QString());
    // Only the first query reached this server; the refused query went to another port, and
    // Read(0) sent nothing.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(Tcddbinfo, SilentServerTimesOut)
{
    test::CddbTestServer server;
    server.setSilent(true);
    Tcddbinfo cddb;
    cddb.setTimeout(300);
    const QString error = query(cddb, server);
    // The timeout error names the host it waited for.
    EXPECT_TRUE(error.contains(QStringLiteral("127.0.0.1"))) << error.toStdString();
    EXPECT_EQ(cddb.MatchCount(), -1);
}

TEST(Tcddbinfo, CddbErrorReplyIsAReplyWithoutMatches)
{
    test::CddbTestServer server;
    server.reply("cddb+query", "202 No match found\r\n");
    Tcddbinfo cddb;
    ASSERT_EQ(query(cddb, server), QString());
    // A 202 is a valid reply, so Query succeeds and MatchCount becomes 0 rather than -1.
    // replyLines keeps the split reply, so ReplyCode can still read it.
    EXPECT_EQ(cddb.MatchCount(), 0);
    EXPECT_EQ(ReplyCode(cddb.replyLines()), 202);
}
