/*
 * Runs the `read` command of the command-line tool as a child process and checks what it prints.
 * JSON output holds one object per file under "files", and text output is one block of "Field:
 * value" lines per file. Files that are missing or not audio are reported without failing the run,
 * and bad arguments or nothing readable give their own exit status and message. RecordFields is
 * shared by both output tests: the JSON keys are compared with it as a set, and the text lines are
 * compared with it in its order.
 */
#include "CliRunner.h"
#include "Corpus.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Puts the "read" command word in front, so each test passes only its options and files.
test::CliRun runRead(const QStringList& args)
{
    return test::RunCli(QStringList{QStringLiteral("read")} + args);
}

// A settings file that leaves the sample rate out of the mode.
QString settingsWithoutSampleRate(const QTemporaryDir& dir)
{
    // The file lives in the temporary directory, so the returned path is only good while `dir`
    // exists.
    const QString path = dir.filePath(QStringLiteral("Settings.ini"));
    test::writeFile(path, "[Scaner]\r\nExtModeInfo=0\r\n");
    return path;
}

// The order counts for the text output, where line i+1 of a block must start with RecordFields[i].
// For JSON only the set counts. Either way, a field added to or dropped from the record fails both
// tests until it is listed here.
const QStringList RecordFields {"Valid", "SampleRate", "Bitrate", "FileSize", "Duration", "FileName", "Codec",
                                "Mode", "BitrateType", "Encoder", "Track1", "Title1", "Artist1", "Album1",
                                "Year1", "Comment1", "Genre1", "Track2", "Title2", "Artist2", "Album2",
                                "Year2", "Comment2", "Url2", "Genre2"};

} // namespace

TEST(CliRead, PrintsEveryFieldOfEachFileAsJson)
{
    QTemporaryDir dir;
    const QString tagged = test::CorpusPath(QStringLiteral("mpeg/tagged.mp3"));
    const QString missing = dir.filePath(QStringLiteral("gone.mp3"));
    const QString notAudio = dir.filePath(QStringLiteral("notes.txt"));
    test::writeFile(notAudio, "text");

    // A missing path and a non-audio file do not fail the run: the exit code stays 0, and each
    // still gets an entry in the output.
    const test::CliRun r = runRead({QStringLiteral("--settings"), settingsWithoutSampleRate(dir), QStringLiteral("--format"),
                                 QStringLiteral("json"), tagged, missing, notAudio});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The entries come back in argument order: tagged, missing, then notAudio, which the indices
    // below rely on.
    const QJsonArray files = QJsonDocument::fromJson(r.out).object().value(QStringLiteral("files")).toArray();
    ASSERT_EQ(files.size(), 3);

    const QJsonObject track = files[0].toObject();
    QStringList keys = track.keys();
    // "path" is written beside the record fields, so it is taken out before the keys are compared
    // with RecordFields.
    keys.removeOne(QStringLiteral("path"));
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), QSet<QString>(RecordFields.begin(), RecordFields.end()));
    EXPECT_EQ(track.value(QStringLiteral("path")).toString(), tagged);
    EXPECT_TRUE(track.value(QStringLiteral("Valid")).toBool());
    EXPECT_EQ(track.value(QStringLiteral("FileName")).toString(), QStringLiteral("tagged.mp3"));
    // The sample rate still has its own field even though these settings keep it out of Mode,
    // which is why Mode is "Joint Stereo" alone below.
    EXPECT_EQ(track.value(QStringLiteral("SampleRate")).toInt(), 44100);
    EXPECT_EQ(track.value(QStringLiteral("Bitrate")).toInt(), 128);
    // FileSize is the whole file's size on disk, read as a 64-bit integer.
    EXPECT_EQ(track.value(QStringLiteral("FileSize")).toInteger(), QFileInfo(tagged).size());
    EXPECT_GT(track.value(QStringLiteral("Duration")).toDouble(), 2.0);
    EXPECT_EQ(track.value(QStringLiteral("Mode")).toString(), QStringLiteral("Joint Stereo"));
    EXPECT_EQ(track.value(QStringLiteral("Codec")).toString(), QStringLiteral("MP3"));
    // Track1 comes out as a JSON number, while Track2 keeps the "4/12" text as a string.
    EXPECT_EQ(track.value(QStringLiteral("Track1")).toInt(), 4);
    EXPECT_EQ(track.value(QStringLiteral("Artist1")).toString(), QStringLiteral("Белая Полоса"));
    EXPECT_EQ(track.value(QStringLiteral("Track2")).toString(), QStringLiteral("4/12"));
    EXPECT_EQ(track.value(QStringLiteral("Title2")).toString(), QStringLiteral("Ночной звонок"));

    // Each refused path must keep its own path, get Valid false and an error text, and also give a
    // "path: error" line on stderr.
    const struct {
        QString path;
        const char* error;
    } refused[] = {{missing, "file not found"}, {notAudio, "not an audio file"}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject file = files[i + 1].toObject();
        EXPECT_EQ(file.value(QStringLiteral("path")).toString(), refused[i].path);
        // Comparing with QJsonValue(false) also fails when the key is absent, which toBool() would
        // turn into false.
        EXPECT_EQ(file.value(QStringLiteral("Valid")), QJsonValue(false));
        EXPECT_EQ(file.value(QStringLiteral("error")).toString(), QLatin1String(refused[i].error));
        EXPECT_TRUE(r.err.contains(refused[i].path + QStringLiteral(": ") + QLatin1String(refused[i].error)));
    }
}

TEST(CliRead, PrintsFieldLinesAsText)
{
    const QString cbr = test::CorpusPath(QStringLiteral("mpeg/cbr128.mp3"));
    const QString vbr = test::CorpusPath(QStringLiteral("mpeg/vbr-v2.mp3"));
    // A settings file that does not exist gives the defaults, the sample rate in the mode among them.
    QTemporaryDir dir;
    // The settings path points at a file that is never created, so the defaults apply and Mode
    // carries "/44100".
    const test::CliRun r = runRead({QStringLiteral("--settings"), dir.filePath(QStringLiteral("none.ini")),
                                 QStringLiteral("--format"), QStringLiteral("text"), cbr, vbr});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    // A blank line separates the files' blocks, so two files give exactly two blocks.
    const QStringList blocks = QString::fromUtf8(r.out).split(QStringLiteral("\n\n"));
    ASSERT_EQ(blocks.size(), 2);
    const QStringList lines = blocks[0].split(u'\n');
    // One "path: …" line, then one line per record field, with nothing else in the block.
    ASSERT_EQ(lines.size(), 1 + RecordFields.size());
    EXPECT_EQ(lines[0], QStringLiteral("path: ") + cbr);
    for (int i = 0; i < RecordFields.size(); ++i)
        EXPECT_TRUE(lines[i + 1].startsWith(RecordFields[i] + QStringLiteral(": "))) << lines[i + 1].toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Valid: true")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Mode: Joint Stereo/44100")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Encoder: LAME 3.10")));
    // A field with no value is still printed, as its name followed by ": ".
    EXPECT_TRUE(lines.contains(QStringLiteral("Title1: ")));
    // The second block belongs to the VBR file. The surrounding newlines make this match the whole
    // BitrateType line and not a prefix.
    EXPECT_TRUE(blocks[1].contains(QStringLiteral("\nBitrateType: VBR\n")));
}

TEST(CliRead, FailuresGiveTheirExitStatusAndAMessage)
{
    // The directory path serves as an existing argument that is not an audio file.
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {"no file", {}, 2, "at least one file"},
        {"unknown format", {QStringLiteral("--format"), QStringLiteral("csv"), dir.path()}, 2, "unknown format"},
        {"unknown option", {QStringLiteral("--fast"), dir.path()}, 2, "unknown option"},
        {"nothing readable", {dir.filePath(QStringLiteral("gone.mp3")), dir.path()}, 4,
         "Поддерживаемые типы файлов не обнаружены!"},
    };
    for (const Case& c : cases) {
        // Names the case in every failure message of this iteration.
        SCOPED_TRACE(c.name);
        const test::CliRun r = runRead(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
    }
}
