/*
 * Runs the `scan` command of the command-line tool over a small folder tree and checks its JSON
 * rows, its text table and its failures. Each album folder becomes one row with 31 cells, in
 * analysis order. Every failure must give its exit status and message, and must leave stdout
 * empty.
 */
#include "CliRunner.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;


TEST(CliScan, PrintsOneRowPerAlbumInAnalysisOrder)
{
    QTemporaryDir dir;
    // Each CD folder is its own album. RECYCLER and the folder holding only a text file give no
    // row, leaving three albums.
    test::makeTree(dir.path(), {"b - 2001 - B/01.mp3", "A - 2000 - A/CD1/01.flac", "A - 2000 - A/CD2/01.flac",
                                "RECYCLER/01.mp3", "notes/readme.txt"});
    const test::CliRun r = test::RunCli({QStringLiteral("scan"), QStringLiteral("--format"), QStringLiteral("json"), dir.path()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray albums = QJsonDocument::fromJson(r.out).object().value(QStringLiteral("albums")).toArray();
    QStringList paths;
    for (const QJsonValue& album : albums) {
        const QJsonObject cells = album.toObject().value(QStringLiteral("cells")).toObject();
        // Every row has all 31 cells, with the "#" cell false.
        EXPECT_EQ(cells.size(), 31);
        EXPECT_EQ(cells.value(QStringLiteral("#")), QJsonValue(false));
        paths.append(cells.value(QStringLiteral("PATH")).toString());
    }
    EXPECT_EQ(paths, (QStringList{dir.path() + QStringLiteral("/A - 2000 - A/CD1"), dir.path() + QStringLiteral("/A - 2000 - A/CD2"),
                                  dir.path() + QStringLiteral("/b - 2001 - B")}));
    // Row numbers start at 1.
    EXPECT_EQ(albums.first().toObject().value(QStringLiteral("row")).toInt(), 1);

    // Without --format the output is the text table.
    const test::CliRun text = test::RunCli({QStringLiteral("scan"), dir.path()});
    EXPECT_EQ(text.exitCode, 0);
    const QStringList lines = QString::fromUtf8(text.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5); // header, rule, three albums
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ERRORS")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral(" | # ")));
    // BITRATE is one of the columns the text table leaves out unless asked for.
    EXPECT_FALSE(lines[0].contains(QStringLiteral("BITRATE |"))); // hidden by default
    EXPECT_TRUE(lines[4].contains(dir.path() + QStringLiteral("/b - 2001 - B")));
}

TEST(CliScan, FailuresGiveTheirExitStatusAndAMessage)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"empty/readme.txt"});
    struct Case {
        const char* name;
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {"no command", {}, 2, "no command given"},
        {"unknown command", {QStringLiteral("rescan")}, 2, "unknown command"},
        {"no folder", {QStringLiteral("scan")}, 2, "at least one folder"},
        {"unknown option", {QStringLiteral("scan"), QStringLiteral("--fast"), dir.path()}, 2, "unknown option"},
        {"unknown format", {QStringLiteral("scan"), QStringLiteral("--format"), QStringLiteral("pdf"), dir.path()}, 2, "unknown format"},
        {"missing folder", {QStringLiteral("scan"), dir.path() + QStringLiteral("/gone")}, 3, "Стартовая директория не найдена!"},
        {"no audio", {QStringLiteral("scan"), dir.path()}, 4, "Поддерживаемые типы файлов не обнаружены!"},
    };
    // Each case runs its own process, and none of them may write anything to stdout.
    for (const Case& c : cases) {
        const test::CliRun r = test::RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.name;
    }
}
