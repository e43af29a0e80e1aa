#include "Corpus.h"
#include "CliRunner.h"
#include "TestFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The parts of a row that depend on where and when the scan ran: the corpus folder (in PATH and
// in UID, which also names the volume) and the scan date.
QString Portable(QString json, const QString& corpus)
{
    json.replace(corpus, QStringLiteral("<corpus>"));
    json.replace(corpus.mid(1), QStringLiteral("<corpus>"));
    json.replace(QRegularExpression(QStringLiteral("\"UID#[^#\"]*#[^#\"]*#")), QStringLiteral("\"UID#<volume>#"));
    json.replace(QRegularExpression(QStringLiteral("(\"DATE\": )\"[^\"]*\"")), QStringLiteral("\\1\"<date>\""));
    return json;
}

} // namespace

// Every cell, colour and hint of a scan of the real-audio corpus, against a recorded scan. Work on
// the speed of the scan must not change a single cell; a change meant to alter the rows updates
// tests/data/corpus-scan.json (the test prints the new text on failure) in the same commit.
TEST(CliScanRecorded, CorpusRowsMatchTheRecordedScan)
{
    const QString corpus = test::CorpusDir();
    ASSERT_FALSE(corpus.isEmpty());
    QTemporaryDir dir;
    const test::CliRun r = test::RunCli({QStringLiteral("scan"), QStringLiteral("--settings"),
                                         dir.filePath(QStringLiteral("Settings.ini")), QStringLiteral("--format"),
                                         QStringLiteral("json"), corpus});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString scanned = Portable(QString::fromUtf8(r.out), corpus);
    const QString recorded = QString::fromUtf8(test::readFile(QStringLiteral(KELVARO_TEST_DATA "/corpus-scan.json")));
    EXPECT_EQ(scanned, recorded) << "new scan:\n" << scanned.toStdString();
}
