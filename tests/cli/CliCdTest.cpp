/*
 * Runs the command-line "cd" command on cue-sheet disc images written by the test helpers and
 * checks its JSON and text output. A three-track image checks the track list, the disc length and
 * size, the CDDB and MusicBrainz ids and the query string. A local CDDB test server answers
 * queries and reads, which lets the tests check the lookup, the exact request sent and the album
 * parsed from the reply. The last tests check that no match is not an error, and that each failure
 * exits with its own status and a message on stderr.
 */
#include "CddbTestServer.h"
#include "CliRunner.h"
#include "DiscImages.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Settings with the size in megabytes to tenths and the time as H:MM:SS.
QString settingsFile(const QTemporaryDir& dir, const QByteArray& extra = {})
{
    const QString path = dir.filePath(QStringLiteral("Settings.ini"));
    // Extra text is appended after the [Scaner] section, so a caller's CR LF lines form further
    // INI sections.
    test::writeFile(path, "[Scaner]\r\nFormatSize=1\r\nRoundSizeEx=1\r\nFormatTime=0\r\n" + extra);
    return path;
}

QJsonObject json(const test::CliRun& run)
{
    // An output that is not valid JSON gives an empty object, so the checks that follow fail
    // instead of crashing.
    return QJsonDocument::fromJson(run.out).object();
}

// A CDDB read reply with status 210, ended by a lone dot. Its DTITLE holds raw 8-bit text, and
// TTITLE1 holds "Guest / Two", which the lookup is expected to split into a track artist and a
// title.
const QByteArray Entry = "210 rock 23004e03 CD database entry follows\r\n"
                         "DTITLE=\xc0\xeb\xe8\xf1\xe0 / \xd7\xb8\xf0\xed\xe0\xff\r\n"
                         "DYEAR=1994\r\nDGENRE=Rock\r\nTTITLE0=One\r\nTTITLE1=Guest / Two\r\nTTITLE2=Three\r\n.\r\n";

} // namespace

TEST(CliCd, PrintsTheDiscOfAnImage)
{
    QTemporaryDir dir;
    // Two audio tracks of 200 s each, then a data track of 75 frames a second × 30 s.
    QList<test::ImageTrack> tracks = test::audioTracks(2, 200);
    tracks.append({75 * 30, false});
    const QString cue = test::writeCueImage(dir.path(), tracks);

    const test::CliRun run = test::RunCli({QStringLiteral("cd"), QStringLiteral("--settings"), settingsFile(dir),
                                           QStringLiteral("--image"), cue});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject disc = json(run);
    EXPECT_EQ(disc.value(QStringLiteral("device")).toString(), cue);
    const QJsonArray list = disc.value(QStringLiteral("tracks")).toArray();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].toObject(), (QJsonObject{{QStringLiteral("number"), 2}, {QStringLiteral("name"), QStringLiteral("Track 02")},
                                               {QStringLiteral("seconds"), 200}, {QStringLiteral("audio"), true}}));
    EXPECT_EQ(list[2].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Data"));
    // Only the audio tracks count toward the length: 2 × 200 = 400 s.
    EXPECT_EQ(disc.value(QStringLiteral("seconds")).toInt(), 400);
    // CD audio runs at 176400 bytes a second (44100 samples × 2 channels × 2 bytes).
    EXPECT_EQ(disc.value(QStringLiteral("size")).toDouble(), 400 * 176400.0);
    EXPECT_EQ(disc.value(QStringLiteral("time_text")).toString(), QStringLiteral("0:06:40"));
    // 400 × 176400 = 70,560,000 bytes, which is 67.29 MiB, shown to tenths with a comma as 67,3.
    EXPECT_EQ(disc.value(QStringLiteral("size_text")).toString(), QStringLiteral("67,3"));
    // Starts 150, 15150 and 30150: 2, 202 and 402 s give digit sums 2 + 4 + 6 = 0x0c; lead-out
    // 32400 is 432 s, 430 s (0x1ae) after the first start; three tracks.
    EXPECT_EQ(disc.value(QStringLiteral("cddb_id")).toString(), QStringLiteral("0c01ae03"));
    // The query holds the id, the track count, each track's start frame and the disc length in
    // seconds.
    EXPECT_EQ(disc.value(QStringLiteral("query")).toString(), QStringLiteral("0c01ae03 3 150 15150 30150 432"));
    // Only the length is checked: a MusicBrainz disc id is 28 characters.
    EXPECT_EQ(disc.value(QStringLiteral("musicbrainz_id")).toString().size(), 28);
    // Without --cddb no lookup is made, so there is no matches key.
    EXPECT_FALSE(disc.contains(QStringLiteral("matches")));

    // Runs the text form without --settings; it prints one line per track and the query line.
    const test::CliRun text = test::RunCli({QStringLiteral("cd"), QStringLiteral("--format"), QStringLiteral("text"),
                                            QStringLiteral("--image"), cue});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains(" 2  Track 02    3:20\n")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("CDDB query: 0c01ae03 3 150 15150 30150 432\n"));
}

TEST(CliCd, LooksTheDiscUpAtTheServerOfTheSettingsOrOfTheCommandLine)
{
    QTemporaryDir dir;
    const QString cue = test::writeCueImage(dir.path(), test::audioTracks(3, 100));
    test::CddbTestServer server;
    // 211 answers with a list of inexact matches. Both lines become matches, but only the first
    // one is read, since the read reply below is registered for rock 23004e03 alone.
    server.reply("cddb+query", "211 close\r\nrock 23004e03 A / B\r\nmisc 23004e04 C / D\r\n.\r\n");
    server.reply("cddb+read+rock+23004e03", Entry);

    // The [CDDB] section points the lookup at the local server and supplies the Email used in the
    // hello field.
    const QString settings = settingsFile(dir, "[CDDB]\r\nServer=127.0.0.1\r\nPort=" + QByteArray::number(server.port())
                                                   + "\r\nEmail=me@example.org\r\n");
    const test::CliRun run = test::RunCli({QStringLiteral("cd"), QStringLiteral("--settings"), settings,
                                           QStringLiteral("--image"), cue, QStringLiteral("--cddb")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject disc = json(run);
    EXPECT_EQ(disc.value(QStringLiteral("matches")).toArray(),
              (QJsonArray{QStringLiteral("rock 23004e03 A / B"), QStringLiteral("misc 23004e04 C / D")}));
    const QJsonObject album = disc.value(QStringLiteral("album")).toObject();
    // DTITLE is split at " / " into the album artist and title.
    EXPECT_EQ(album.value(QStringLiteral("artist")).toString(), QStringLiteral("Алиса"));
    EXPECT_EQ(album.value(QStringLiteral("title")).toString(), QStringLiteral("Чёрная"));
    EXPECT_EQ(album.value(QStringLiteral("year")).toString(), QStringLiteral("1994"));
    EXPECT_EQ(album.value(QStringLiteral("tracks")).toArray()[1].toObject(),
              (QJsonObject{{QStringLiteral("artist"), QStringLiteral("Guest")}, {QStringLiteral("title"), QStringLiteral("Two")}}));
    const QList<QByteArray> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0], "/~cddb/cddb.cgi?cmd=cddb+query+" + disc.value(QStringLiteral("query")).toString().replace(u' ', u'+').toLatin1()
                               + "&hello=me+example.org+Tessaly+1.01&proto=5");

    // --server takes the place of the settings' server.
    const test::CliRun other = test::RunCli({QStringLiteral("cd"), QStringLiteral("--image"), cue, QStringLiteral("--cddb"),
                                             QStringLiteral("--server"), QStringLiteral("127.0.0.1:%1").arg(server.port())});
    EXPECT_EQ(other.exitCode, 0) << other.err.toStdString();
    // The second run adds its own query and read, bringing the count to 4. It had no --settings,
    // so --server alone chose the server.
    EXPECT_EQ(server.requests().size(), 4);
}

TEST(CliCd, NoMatchIsNoError)
{
    QTemporaryDir dir;
    const QString cue = test::writeCueImage(dir.path(), test::audioTracks(1, 100));
    test::CddbTestServer server;
    // 202 is the CDDB no-match status, and the command still exits with 0 and an empty matches
    // list.
    server.reply("cddb+query", "202 No match\r\n");
    const test::CliRun run = test::RunCli({QStringLiteral("cd"), QStringLiteral("--image"), cue, QStringLiteral("--cddb"),
                                           QStringLiteral("--server"), QStringLiteral("127.0.0.1:%1").arg(server.port())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(json(run).value(QStringLiteral("matches")).toArray(), QJsonArray());
    EXPECT_FALSE(json(run).contains(QStringLiteral("album")));
}

TEST(CliCd, FailuresGiveTheirExitStatus)
{
    QTemporaryDir dir;
    const QString cue = test::writeCueImage(dir.path(), test::audioTracks(1, 100));
    test::CddbTestServer server;
    // 200 is an exact match, so a read follows, and the 401 reply to that read fails the lookup.
    server.reply("cddb+query", "200 rock 1 A / B\r\n");
    server.reply("cddb+read", "401 No such CD entry\r\n");
    test::CddbTestServer failing;
    // An HTTP 500 with no CDDB status line at all.
    failing.reply("cddb+query", "Server Error", 500);
    test::CddbTestServer syntax;
    syntax.reply("cddb+query", "500 Command syntax error\r\n");
    const auto at = [](const test::CddbTestServer& s) { return QStringLiteral("127.0.0.1:%1").arg(s.port()); };

    struct Case {
        QStringList args;
        int exitCode;
    };
    // Status 5 covers a missing image, a missing device or an image with only a data track. Status
    // 6 covers a failed lookup. Status 2 covers bad arguments: --image together with --device, a
    // server with two colons, or a stray word.
    const QList<Case> cases{
        {{QStringLiteral("--image"), dir.filePath(QStringLiteral("missing.cue"))}, 5},
        {{QStringLiteral("--device"), dir.filePath(QStringLiteral("sr9"))}, 5},
        {{QStringLiteral("--image"), test::writeCueImage(dir.path(), {{750, false}}, QStringLiteral("data"))}, 5},
        {{QStringLiteral("--image"), cue, QStringLiteral("--cddb"), QStringLiteral("--server"), at(failing)}, 6},
        {{QStringLiteral("--image"), cue, QStringLiteral("--cddb"), QStringLiteral("--server"), at(syntax)}, 6},
        {{QStringLiteral("--image"), cue, QStringLiteral("--cddb"), QStringLiteral("--server"), at(server)}, 6},
        {{QStringLiteral("--image"), cue, QStringLiteral("--device"), QStringLiteral("/dev/sr0")}, 2},
        {{QStringLiteral("--image"), cue, QStringLiteral("--server"), QStringLiteral("a:b:c")}, 2},
        {{QStringLiteral("--image"), cue, QStringLiteral("extra")}, 2},
    };
    for (const Case& c : cases) {
        const test::CliRun run = test::RunCli(QStringList{QStringLiteral("cd")} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        // Every failure must also explain itself on stderr.
        EXPECT_FALSE(run.err.isEmpty()) << c.args.join(u' ').toStdString();
    }
}
