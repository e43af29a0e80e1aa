#include "Corpus.h"
#include "CliRunner.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    for (const char* jobs : {"2", "5"}) {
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
