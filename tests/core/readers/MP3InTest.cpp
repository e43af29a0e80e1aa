/*
 * Checks that TMP3In turns the ID3v2 text frames of an MP3 file into its tag set. The first test
 * builds tags by hand from fixture frames and checks that each new file name replaces what the
 * last one gave, unreadable files included. The second has outside taggers write real tags into
 * copies of one plain frame stream and expects the same texts back across ID3v2.3 and 2.4 and
 * their text encodings. Each tagger is run through runTool, whose assertion failures the caller
 * must check before reading the file.
 */
#include "readers/MP3In.h"

#include "TagFixtures.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::id3v2Frame;
using test::id3v2Tag;
using test::latin1Text;
using test::utf8Text;

// Twenty fixture MPEG frames follow every tag, so the files differ only in their tags.
const QByteArray audio = test::mpegFrames(20);

TEST(MP3In, GivesTheV2TextsOfAFile)
{
    // The year is written in fullwidth digits, which have no 8-bit counterpart, so it tests the
    // "?" substitution below while the title keeps its Cyrillic.
    const QByteArray frames = id3v2Frame(4, "TIT2", utf8Text(QStringLiteral("Группа крови")))
        + id3v2Frame(4, "TRCK", latin1Text("7")) + id3v2Frame(4, "TDRC", utf8Text(QStringLiteral("２００４")));
    test::Scratch scratch;
    TMP3In in;
    in.SetFileName(scratch.file(id3v2Tag(4, frames) + audio, "a.mp3"));
    EXPECT_TRUE(in.IsValid());
    EXPECT_EQ(in.TagSet().Title(), QStringLiteral("Группа крови"));
    EXPECT_EQ(in.TagSet().Track(), "7");
    // Year and track are 8-bit text; what the code page lacks becomes "?".
    EXPECT_EQ(in.TagSet().Year(), "????");
    EXPECT_TRUE(in.TagSet().Link().isEmpty());

    // A file without a tag is valid and has no texts; the next name forgets the last file.
    in.SetFileName(scratch.file(audio, "b.mp3"));
    EXPECT_TRUE(in.IsValid());
    EXPECT_TRUE(in.TagSet().IsEmpty());

    // An empty file, an absent file and a path with an empty name must each be invalid and leave
    // no texts.
    for (const QString& unreadable : {scratch.file({}, "empty.mp3"), scratch.path("missing.mp3"), scratch.path({})}) {
        in.SetFileName(unreadable);
        EXPECT_FALSE(in.IsValid()) << unreadable.toStdString();
        EXPECT_TRUE(in.TagSet().IsEmpty());
    }
}

// Runs a tagger; a missing one fails the test, since scripts/install-deps.sh installs it.
void runTool(const QString& program, const QStringList& arguments)
{
    // Only /usr/bin and /bin are searched, not the caller's PATH.
    const QString executable = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    ASSERT_FALSE(executable.isEmpty()) << program.toStdString() << " is missing: run scripts/install-deps.sh";
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Forcing a UTF-8 locale lets the taggers take the Cyrillic arguments as UTF-8 whatever the
    // caller's locale is.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    // With the channels merged, the failure message below carries the tool's error output too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(executable, arguments);
    // An assertion here leaves only runTool, so callers test HasFatalFailure afterwards.
    ASSERT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    ASSERT_TRUE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAll().toStdString();
}

// Writes an ID3v2.3 tag through mutagen's own API, which stores non-ASCII texts as UTF-16.
const char* const mutagenV23 = R"py(
import sys
from mutagen.id3 import ID3, TIT2, TPE1, TALB, TCON, TRCK, TYER, COMM
tag = ID3()
tag.add(TPE1(encoding=1, text=sys.argv[2]))
tag.add(TIT2(encoding=1, text=sys.argv[3]))
tag.add(TALB(encoding=1, text=sys.argv[4]))
tag.add(TCON(encoding=1, text="(17)"))
tag.add(TRCK(encoding=1, text="1/12"))
tag.add(TYER(encoding=1, text="1988"))
tag.add(COMM(encoding=1, lang="rus", desc="", text=sys.argv[5]))
tag.save(sys.argv[1], v2_version=3)
)py";

TEST(MP3In, ReadsTagsWrittenByOtherTools)
{
    const QString artist = QStringLiteral("Кино");
    const QString title = QStringLiteral("Группа крови");
    const QString album = QStringLiteral("Альбом «Ёлка»");
    const QString comment = QStringLiteral("Комментарий");
    struct Case {
        const char* what;
        QString program;
        QStringList arguments; // the file is appended
        bool writesComment;
        // eyeD3 is given -n 1 -N 12 and writes "01/12", which its cases set here.
        QByteArray track = "1/12"; // as written
    };
    const QStringList eyeD3 = {QStringLiteral("-a"), artist, QStringLiteral("-t"), title, QStringLiteral("-A"), album,
                               QStringLiteral("-G"), QStringLiteral("Rock"), QStringLiteral("--recording-date"), QStringLiteral("1988"),
                               QStringLiteral("-n"), QStringLiteral("1"), QStringLiteral("-N"), QStringLiteral("12"),
                               QStringLiteral("--add-comment"), comment};
    const Case cases[] = {
        {"mid3v2, ID3v2.4 UTF-8", QStringLiteral("mid3v2"),
         {QStringLiteral("-a"), artist, QStringLiteral("-t"), title, QStringLiteral("-A"), album, QStringLiteral("-g"),
          QStringLiteral("Rock"), QStringLiteral("-y"), QStringLiteral("1988"), QStringLiteral("-T"), QStringLiteral("1/12"),
          QStringLiteral("-c"), QStringLiteral(":%1:rus").arg(comment)},
         true},
        {"mutagen, ID3v2.3 UTF-16", QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(mutagenV23)}, true},
        {"eyeD3, ID3v2.3 UTF-16", QStringLiteral("eyeD3"),
         QStringList {QStringLiteral("--to-v2.3"), QStringLiteral("--encoding"), QStringLiteral("utf16")} + eyeD3, true, "01/12"},
        {"eyeD3, ID3v2.4 UTF-8", QStringLiteral("eyeD3"),
         QStringList {QStringLiteral("--to-v2.4"), QStringLiteral("--encoding"), QStringLiteral("utf8")} + eyeD3, true, "01/12"},
        // ffmpeg keeps a comment in a TXXX frame, which is no comment frame.
        {"ffmpeg, ID3v2.3", QStringLiteral("ffmpeg"), {QStringLiteral("-id3v2_version"), QStringLiteral("3")}, false},
        {"ffmpeg, ID3v2.4", QStringLiteral("ffmpeg"), {QStringLiteral("-id3v2_version"), QStringLiteral("4")}, false},
    };

    test::Scratch scratch;
    const QString plain = scratch.file(audio, QStringLiteral("plain.mp3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case name becomes the file name, each run of non-word characters turned into "_":
        // "mid3v2, ID3v2.4 UTF-8" gives "mid3v2_ID3v2_4_UTF_8.mp3".
        const QString path = scratch.path(QString::fromLatin1(c.what).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_")) + ".mp3");
        // ffmpeg copies the plain stream unchanged into a new file, overwriting with -y; the other
        // tools edit a fresh copy of the audio in place.
        if (c.program == u"ffmpeg") {
            runTool(c.program, QStringList {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), plain,
                                            QStringLiteral("-c"), QStringLiteral("copy")}
                        + c.arguments
                        + QStringList {QStringLiteral("-metadata"), "artist=" + artist, QStringLiteral("-metadata"), "title=" + title,
                                       QStringLiteral("-metadata"), "album=" + album, QStringLiteral("-metadata"), QStringLiteral("genre=Rock"),
                                       QStringLiteral("-metadata"), QStringLiteral("date=1988"), QStringLiteral("-metadata"),
                                       QStringLiteral("track=1/12"), path});
        } else {
            test::writeFile(path, audio);
            // The mutagen script reads the path and the texts from sys.argv[1] to [5], in this
            // order.
            const QStringList arguments = c.program == u"python3"
                ? c.arguments + QStringList {path, artist, title, album, comment}
                : c.arguments + QStringList {path};
            runTool(c.program, arguments);
        }
        // Stops before reading a file that a missing or failed tool never wrote.
        if (HasFatalFailure())
            return;

        TMP3In in;
        in.SetFileName(path);
        ASSERT_TRUE(in.IsValid());
        const TId3v2Tags& tags = in.TagSet();
        EXPECT_EQ(tags.Artist(), artist);
        EXPECT_EQ(tags.Title(), title);
        EXPECT_EQ(tags.Album(), album);
        // mutagen stores the genre as "(17)", so the reader must give the same name as the taggers
        // that write "Rock".
        EXPECT_EQ(tags.Genre(), QStringLiteral("Rock"));
        EXPECT_EQ(tags.Track(), c.track);
        // Version 2.3 cases write a TYER frame and version 2.4 ones a recording date, yet both
        // must read as this year.
        EXPECT_EQ(tags.Year(), "1988");
        EXPECT_EQ(tags.Comment(), c.writesComment ? comment : QString());
    }
}

} // namespace
} // namespace kelvaro
