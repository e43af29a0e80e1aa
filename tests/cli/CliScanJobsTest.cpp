#include "Corpus.h"
#include "CliRunner.h"
#include "TestFiles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kelvaro;

// Albums are analysed on several threads, yet the rows come out in album order and cell for cell
// the same; the JSON written row by row is laid out exactly as one document of all rows.
TEST(CliScanJobs, OutputIsTheSameForAnyNumberOfThreads)
{
    const QString corpus = test::CorpusDir();
    ASSERT_FALSE(corpus.isEmpty());
    auto scan = [&](const char* format, const char* jobs, const QStringList& more = {}) {
        const test::CliRun r = test::RunCli(QStringList{QStringLiteral("scan"), QStringLiteral("--format"),
                                                        QString::fromLatin1(format), QStringLiteral("--jobs"),
                                                        QString::fromLatin1(jobs)}
                                            + more + QStringList{corpus});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return r;
    };

    const test::CliRun one = scan("json", "1");
    const QJsonDocument document = QJsonDocument::fromJson(one.out);
    ASSERT_TRUE(document.isObject());
    EXPECT_GT(document.object().value(QStringLiteral("albums")).toArray().size(), 10);
    EXPECT_EQ(one.out, document.toJson(QJsonDocument::Indented));
    for (const char* jobs : {"2", "4", "5"}) {
        const test::CliRun many = scan("json", jobs);
        EXPECT_EQ(many.out, one.out) << jobs << " threads";
        // The broken-mask reports and any other message come in the same order too.
        EXPECT_EQ(many.err, one.err) << jobs << " threads";
    }
    EXPECT_EQ(scan("text", "3").out, scan("text", "1").out);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rows.json"));
    EXPECT_TRUE(scan("json", "3", {QStringLiteral("--output"), file}).out.isEmpty());
    EXPECT_EQ(test::readFile(file), one.out);
}

TEST(CliScanJobs, ThreadCountMustBeAPositiveNumber)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"a/01.mp3"});
    for (const char* jobs : {"0", "-2", "many"}) {
        const test::CliRun r = test::RunCli({QStringLiteral("scan"), QStringLiteral("--jobs"), QString::fromLatin1(jobs), dir.path()});
        EXPECT_EQ(r.exitCode, 2) << jobs;
        EXPECT_TRUE(r.err.contains(QStringLiteral("--jobs"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Rows are written as JSON text directly; names with quotes, backslashes, control characters,
// Cyrillic and characters beyond the BMP come out exactly as QJsonDocument writes them.
TEST(CliScanJobs, JsonRowsAreWrittenAsQtWritesThem)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {QString::fromUtf8("Band \"Q\" - 2000 - A\\B/01 - Intro\t\x7f.mp3"),
                                QString::fromUtf8("Кино - 1988 - Группа крови 🎸/01 - Песня.mp3"),
                                QString::fromUtf8("x\x01y - 1999 - z/02 - Track.ogg")});
    const test::CliRun r = test::RunCli({QStringLiteral("scan"), QStringLiteral("--format"), QStringLiteral("json"), dir.path()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonDocument document = QJsonDocument::fromJson(r.out);
    ASSERT_EQ(document.object().value(QStringLiteral("albums")).toArray().size(), 3);
    EXPECT_EQ(r.out, document.toJson(QJsonDocument::Indented));
    EXPECT_TRUE(r.out.contains(QByteArray("Band \\\"Q\\\" - 2000 - A\\\\B")));
    EXPECT_TRUE(r.out.contains(QByteArray("x\\u0001y")));
}

// A named pipe (or a device such as /dev/null) given as the output is written, not replaced by a
// file renamed over it, for the rows as for an export.
TEST(CliScanJobs, OutputToANamedPipeIsWrittenInPlace)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"Band - 2000 - Album/01 - Intro.mp3"});
    const QString album = dir.filePath(QStringLiteral("Band - 2000 - Album"));
    const QString pipe = dir.filePath(QStringLiteral("rows"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const test::CliRun direct = test::RunCli({QStringLiteral("scan"), QStringLiteral("--format"), QStringLiteral("json"), album});
    ASSERT_EQ(direct.exitCode, 0) << direct.err.toStdString();

    for (const char* format : {"json", "csv"}) {
        QProcess reader;
        reader.start(QStringLiteral("cat"), {pipe});
        ASSERT_TRUE(reader.waitForStarted());
        const test::CliRun r = test::RunCli({QStringLiteral("scan"), QStringLiteral("--format"), QString::fromLatin1(format),
                                             QStringLiteral("--output"), pipe, album});
        if (!reader.waitForFinished(10000)) {
            reader.kill();
            reader.waitForFinished();
        }
        EXPECT_EQ(r.exitCode, 0) << format << ": " << r.err.toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode)) << format << ": the pipe was replaced";
        const QByteArray read = reader.readAllStandardOutput();
        if (QByteArrayView(format) == "json")
            EXPECT_EQ(read, direct.out);
        else
            EXPECT_TRUE(read.contains("Band - 2000 - Album")) << read.toStdString();
    }
}
