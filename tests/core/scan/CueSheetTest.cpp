/*
 * Tests ReadCueSheet, which fills a TCUEInfo from a .cue file, along with MatchesWildcard and
 * ListFiles. Sheets are written as text, encoded in the ANSI code page with CR LF lines or in a
 * Unicode encoding with a byte order mark, saved to a temporary file by read and read back.
 * describe turns the result into one line per field, so a failing case shows which field differs.
 * The cases fix keyword case, the merging of performers into Various Artists, how dates and quotes
 * are taken, FILE lines, encodings, line ends, empty and missing sheets, and how far a huge sheet
 * is read.
 */
#include "scan/CueSheet.h"

#include "TestFiles.h"
#include "io/AnsiCodec.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// One line per field, so a failing case shows which field differs.
std::string describe(const TCUEInfo& info)
{
    QString text;
    const auto line = [&](const char* name, const QString& value) {
        // Each CR is shown as the two characters \r, so the CR-separated track titles stay on one
        // readable line.
        text += QLatin1StringView(name) + QLatin1StringView(": [") + QString(value).replace(u'\r', QLatin1StringView("\\r"))
                + QLatin1StringView("]\n");
    };
    line("CueTitle", info.CueTitle);
    line("CuePerformer", info.CuePerformer);
    line("CueDate", info.CueDate);
    line("CueComment", info.CueComment);
    line("CueGenre", info.CueGenre);
    line("CueTrackTitles", info.CueTrackTitles);
    line("CueImageFile", info.CueImageFile);
    line("CueTrackCount", QString::number(info.CueTrackCount));
    return text.toStdString();
}

// A sheet as rippers write it: album lines, then ten tracks, each with its title and performer.
QString standardSheet(const QString& albumPerformer, const QStringList& trackPerformers)
{
    // Album lines first, then one TRACK block per performer given. For i = 0 the block reads TRACK
    // 01, TITLE "Song 1", the given performer and INDEX 01 1:00:00; the second argument fills both
    // %2 places.
    QString sheet = QStringLiteral("REM GENRE Rock\nREM DATE 1999\nREM COMMENT \"ExactAudioCopy v0.99pb5\"\n"
                                   "PERFORMER \"%1\"\nTITLE \"Album\"\nFILE \"Artist - Album.flac\" WAVE\n")
                        .arg(albumPerformer);
    for (int i = 0; i < trackPerformers.size(); ++i) {
        sheet += QStringLiteral("  TRACK %1 AUDIO\n    TITLE \"Song %2\"\n    PERFORMER \"%3\"\n"
                                "    INDEX 01 %2:00:00\n")
                     .arg(i + 1, 2, 10, QLatin1Char('0'))
                     .arg(i + 1)
                     .arg(trackPerformers.at(i));
    }
    return sheet;
}

QStringList tenTimes(const QString& performer)
{
    return QStringList(10, performer);
}

QString tenSongs()
{
    QString titles;
    // CueTrackTitles keeps each track title followed by a CR, the last one included.
    for (int i = 1; i <= 10; ++i)
        titles += QStringLiteral("Song %1\r").arg(i);
    return titles;
}

TCUEInfo standardInfo(const QString& performer)
{
    // What ReadCueSheet should give for a standardSheet with ten tracks and the given album
    // performer.
    TCUEInfo info;
    info.CueTitle = QStringLiteral("Album");
    info.CuePerformer = performer;
    info.CueDate = QStringLiteral("1999");
    info.CueComment = QStringLiteral("ExactAudioCopy v0.99pb5");
    info.CueGenre = QStringLiteral("Rock");
    info.CueTrackTitles = tenSongs();
    info.CueImageFile = QStringLiteral("Artist - Album.flac");
    info.CueTrackCount = 10;
    return info;
}

// A sheet with CR LF lines in the ANSI code page, as most rippers write it.
QByteArray crlf(QString text)
{
    // Turns every LF into CR LF before encoding, so the sheet reaches the reader with Windows line
    // ends.
    return AnsiCodec::encode(text.replace(u'\n', QLatin1StringView("\r\n")));
}

QByteArray encoded(QStringConverter::Encoding encoding, const QString& text)
{
    // WriteBom puts the byte order mark first, which is how the reader tells these encodings apart
    // from ANSI.
    return QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text);
}

TCUEInfo read(const QByteArray& bytes)
{
    // The folder and the file are removed on return, after ReadCueSheet has read them; a failed
    // read still returns the record.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/album.cue");
    test::writeFile(path, bytes);
    TCUEInfo info;
    EXPECT_TRUE(ReadCueSheet(path, info));
    return info;
}

} // namespace

TEST(CueSheet, ReadsTheFieldsOfTheSheet)
{
    struct Case {
        const char* name;
        QByteArray sheet;
        TCUEInfo expected;
    };
    // The title is quoted and the performer is not; both forms must be read.
    const QString cyrillic = QStringLiteral("TITLE \"Группа крови\"\nPERFORMER Кино\n");
    TCUEInfo cyrillicInfo;
    cyrillicInfo.CueTitle = QStringLiteral("Группа крови");
    cyrillicInfo.CuePerformer = QStringLiteral("Кино");

    // Changes a copy of info and returns it, so each expected record can be written as one
    // expression.
    const auto with = [](TCUEInfo info, auto change) {
        change(info);
        return info;
    };
    const Case cases[] = {
        {"standard sheet", crlf(standardSheet("Artist", tenTimes("Artist"))), standardInfo("Artist")},
        {"track performers that differ give Various Artists",
         crlf(standardSheet("Artist", tenTimes("Artist") << "Guest")),
         with(standardInfo("Various Artists"), [](TCUEInfo& i) {
             // Adding "Guest" makes eleven tracks, so an eleventh title joins the list.
             i.CueTrackTitles += QStringLiteral("Song 11\r");
             i.CueTrackCount = 11;
         })},
        {"track performer other than the album's gives Various Artists",
         crlf(standardSheet("Artist", tenTimes("Other"))), standardInfo("Various Artists")},
        {"performers differing only in letter case are one, the first spelling kept",
         crlf(standardSheet("Artist", tenTimes("ARTIST"))), standardInfo("Artist")},
        {"Cyrillic performers differing only in letter case are one",
         crlf(cyrillic + QStringLiteral("PERFORMER \"КИНО\"\n")), cyrillicInfo},
        {"lower-case keywords",
         crlf(QStringLiteral("rem genre Jazz\nrem date 2001\nperformer \"Trio\"\ntitle \"Live\"\n"
                             "file \"live.ape\" wave\n  track 01 audio\n    title \"Intro\"\n")),
         with(TCUEInfo(), [](TCUEInfo& i) {
             i.CueGenre = "Jazz";
             i.CueDate = "2001";
             i.CuePerformer = "Trio";
             i.CueTitle = "Live";
             i.CueImageFile = "live.ape";
             i.CueTrackTitles = "Intro\r";
             i.CueTrackCount = 1;
         })},
        {"REM DATE of two digits is not taken",
         crlf(QStringLiteral("REM DATE 99\nTITLE \"A\"\n")),
         with(TCUEInfo(), [](TCUEInfo& i) { i.CueTitle = "A"; })},
        {"REM DATE of five digits is not taken, a later quoted one is",
         crlf(QStringLiteral("REM DATE 19999\nREM DATE \"2004\"\n")),
         with(TCUEInfo(), [](TCUEInfo& i) { i.CueDate = "2004"; })},
        {"no album TITLE: the first track title is the album's, one track less",
         crlf(QStringLiteral("PERFORMER \"Band\"\nFILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n"
                             "  TRACK 02 AUDIO\n    TITLE \"Two\"\n  TRACK 03 AUDIO\n    TITLE Three\n")),
         with(TCUEInfo(), [](TCUEInfo& i) {
             // With no album TITLE, the first track's title "One" becomes the album's, leaving two
             // titles and a count of 2.
             i.CuePerformer = "Band";
             i.CueImageFile = "a.wav";
             i.CueTitle = "One";
             // The unquoted title Three is taken just like the quoted ones.
             i.CueTrackTitles = "Two\rThree\r";
             i.CueTrackCount = 2;
         })},
        {"quotes: all gone from genre, comment and track titles, only the first from album title and performer",
         crlf(QStringLiteral("REM GENRE \"Rock \"n\" Roll\"\nREM COMMENT \"a \"b\" c\"\nTITLE \"Say \"Hi\"\"\n"
                             "PERFORMER \"The \"Best\" Band\"\n    TITLE \"Say \"Bye\"\"\n")),
         with(TCUEInfo(), [](TCUEInfo& i) {
             // Every quote is removed from genre, comment and track titles.
             i.CueGenre = "Rock n Roll";
             i.CueComment = "a b c";
             // Only the outer pair of quotes is removed from the album title and performer.
             i.CueTitle = "Say \"Hi\"";
             i.CuePerformer = "The \"Best\" Band";
             i.CueTrackTitles = "Say Bye\r";
             i.CueTrackCount = 1;
         })},
        {"a FILE line of another type is not the image",
         crlf(QStringLiteral("FILE \"image.mp3\" MP3\nTITLE \"A\"\n")),
         with(TCUEInfo(), [](TCUEInfo& i) { i.CueTitle = "A"; })},
        {"a FILE line of another type runs on to a later WAVE line",
         crlf(QStringLiteral("FILE \"data.bin\" BINARY\nFILE \"audio.wav\" WAVE\n")),
         with(TCUEInfo(), [](TCUEInfo& i) { i.CueImageFile = "data.bin\" BINARY\r\nFILE \"audio.wav"; })},
        {"UTF-8 with byte order mark", encoded(QStringConverter::Utf8, cyrillic), cyrillicInfo},
        {"UTF-16 LE with byte order mark", encoded(QStringConverter::Utf16LE, cyrillic), cyrillicInfo},
        {"UTF-16 BE with byte order mark", encoded(QStringConverter::Utf16BE, cyrillic), cyrillicInfo},
        {"no byte order mark: Windows-1251",
         QByteArray("TITLE \"\xC3\xF0\xF3\xEF\xEF\xE0 \xEA\xF0\xEE\xE2\xE8\"\r\nPERFORMER \xCA\xE8\xED\xEE\r\n"),
         cyrillicInfo},
        {"LF-only lines", standardSheet("Artist", tenTimes("Artist")).toUtf8(), standardInfo("Artist")},
        {"CR-only lines and a last line without a break",
         QByteArray("PERFORMER X\rTITLE \"A\"\rTITLE \"B\""),
         with(TCUEInfo(), [](TCUEInfo& i) {
             // CR-only line ends are split correctly, and the second TITLE counts as a track title
             // even without a TRACK line.
             i.CuePerformer = "X";
             i.CueTitle = "A";
             i.CueTrackTitles = "B\r";
             i.CueTrackCount = 1;
         })},
        {"empty sheet", QByteArray(), TCUEInfo()},
    };
    // Comparing describe texts shows the whole record of the failing case, field by field.
    for (const Case& c : cases)
        EXPECT_EQ(describe(read(c.sheet)), describe(c.expected)) << c.name;
}

TEST(CueSheet, MissingOrUnreadableSheetLeavesTheRecordAlone)
{
    QTemporaryDir dir;
    TCUEInfo info;
    info.CueTitle = QStringLiteral("kept");
    info.CueTrackCount = 3;
    // A missing file, a folder and an empty path each return false and leave the record as it was.
    EXPECT_FALSE(ReadCueSheet(dir.path() + QStringLiteral("/missing.cue"), info));
    EXPECT_FALSE(ReadCueSheet(dir.path(), info));
    EXPECT_FALSE(ReadCueSheet(QString(), info));
    EXPECT_EQ(info.CueTitle, QStringLiteral("kept"));
    EXPECT_EQ(info.CueTrackCount, 3);
}

// A huge file named .cue is read only as far as a sheet can sensibly go. Its many FILE lines with
// no WAVE line after them must not make the match scan the rest of the text for each of them.
TEST(CueSheet, HugeSheetIsReadOnlyAtItsStart)
{
    QByteArray sheet = "TITLE \"Start\"\r\n";
    // Repeats the BINARY line until the sheet reaches 3 MiB, so the genre line ends up past the
    // part that is read.
    while (sheet.size() < 3 * 1024 * 1024)
        sheet += "FILE \"x\" BINARY\r\n";
    sheet += "REM GENRE Late\r\n";
    const TCUEInfo info = read(sheet);
    EXPECT_EQ(info.CueTitle, QStringLiteral("Start"));
    // No WAVE line is read, so there is no image and the genre near the end stays empty.
    EXPECT_TRUE(info.CueImageFile.isEmpty());
    EXPECT_TRUE(info.CueGenre.isEmpty());
}

TEST(CueSheet, WildcardMasks)
{
    struct Case {
        const char* mask;
        const char* name;
        bool matches;
    };
    // Matching is on the whole name and ignores letter case, Cyrillic too; * stands for any run of
    // characters, even an empty one, and ? for exactly one character. An empty mask matches
    // everything, and "*.*" also matches a name without a dot.
    const Case cases[] = {
        {"*.cue", "Album.CUE", true},
        {"*.cue", "album.cue.bak", false},
        {"*.cue", "cue", false},
        {"*.cue", ".cue", true},
        {"*.*", "README", true},
        {"", "README", true},
        {"track??.mp3", "Track01.mp3", true},
        {"track??.mp3", "track1.mp3", false},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYcZ", false},
        {"*.кю", "Альбом.КЮ", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesWildcard(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.matches)
            << c.mask << " / " << c.name;
    }
}

TEST(CueSheet, ListFilesGivesMatchingEntriesSortedWithoutRegardToCase)
{
    QTemporaryDir dir;
    test::makeTree(dir.path(), {"b.CUE", "A.cue", ".hidden.cue", "disc.cue/", "notes.cue.txt", "Sub/c.cue"});
    const QString root = dir.path() + u'/';
    // Only entries directly in the folder count, hidden files and a folder named disc.cue
    // included; sorting ignores case, so "A.cue" comes before "b.CUE".
    const QStringList expected {root + ".hidden.cue", root + "A.cue", root + "b.CUE", root + "disc.cue"};
    EXPECT_EQ(ListFiles(FolderSnapshot::Take(dir.path()), QStringLiteral("*.cue")), expected);
    // A trailing slash on the folder path gives the same paths, without a doubled slash.
    EXPECT_EQ(ListFiles(FolderSnapshot::Take(dir.path() + u'/'), QStringLiteral("*.cue")), expected);
    // An empty mask matches all six top-level entries, the folder Sub among them.
    EXPECT_EQ(ListFiles(FolderSnapshot::Take(dir.path()), QString()).size(), 6);
    // An empty path or a missing folder gives an empty list rather than an error.
    EXPECT_TRUE(ListFiles(FolderSnapshot::Take(QString()), QStringLiteral("*.cue")).isEmpty());
    EXPECT_TRUE(ListFiles(FolderSnapshot::Take(root + "missing"), QStringLiteral("*.cue")).isEmpty());
}
