/*
 * Builds ASF files byte by byte and checks what TWMAfile reads from them: stream properties,
 * validity ranges, texts of the Content Description and Extended Content Description objects, and
 * how failed reads leave the reader. Each builder returns one object as its GUID, a 64-bit size
 * counting its own 24-byte header, and a body; asf() wraps these in a Header object with an object
 * count and puts 10000 bytes after it. Tests write the bytes to scratch files and load them, often
 * reusing one reader so that a failed load is seen to clear what an earlier load set. Corpus files
 * made by ffmpeg and mutagen check the same readings on real output.
 */
#include "readers/WMAfile.h"

#include "Corpus.h"
#include "TagFixtures.h"

#include <QFileInfo>
#include <QUuid>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::le32;

// Only le32 is taken from the fixtures here, so the 16-bit form is built locally, low byte first.
QByteArray le16(quint16 v)
{
    return test::bytes({char(v), char(v >> 8)});
}

// Low word first makes the 64-bit value little-endian: 0x100000002 becomes 02 00 00 00 01 00 00
// 00.
QByteArray le64(quint64 v)
{
    return le32(quint32(v)) + le32(quint32(v >> 32));
}

// The first three groups of a GUID little-endian, the rest as written.
QByteArray guid(const char* text)
{
    const QUuid id {QLatin1String(text)};
    // For HeaderId, data1 0x75B22630 is written as 30 26 B2 75, while the last eight bytes A6 D9
    // 00 AA 00 62 CE 6C stay in the order of the text.
    return le32(id.data1) + le16(id.data2) + le16(id.data3) + QByteArray(reinterpret_cast<const char*>(id.data4), 8);
}

// GUIDs of the objects these tests build; guid() turns each into the 16 bytes stored in the file.
const char* const HeaderId = "75B22630-668E-11CF-A6D9-00AA0062CE6C";
const char* const FilePropertiesId = "8CABDCA1-A947-11CF-8EE4-00C00C205365";
const char* const StreamPropertiesId = "B7DC0791-A9B7-11CF-8EE6-00C00C205365";
const char* const ContentDescriptionId = "75B22633-668E-11CF-A6D9-00AA0062CE6C";
const char* const ExtendedDescriptionId = "D2D0A440-E307-11D2-97F0-00A0C95EA850";

QByteArray object(const char* id, const QByteArray& body)
{
    // The size counts the 24 header bytes (16 of GUID, 8 of size) as well as the body, so an empty
    // body gives 24.
    return guid(id) + le64(quint64(24 + body.size())) + body;
}

// UTF-16 LE with its terminating zero, as ASF writers store texts.
QByteArray utf16(const QString& text)
{
    QByteArray out;
    // The appended QChar(0) supplies the terminator, so "T" becomes 4 bytes and an empty text 2.
    for (const QChar c : text + QChar(0))
        out += le16(c.unicode());
    return out;
}

QByteArray fileProperties(quint32 maximumBitrate)
{
    // 76 zero bytes place the maximum bitrate at body offset 76, which is 100 bytes into the
    // object.
    return object(FilePropertiesId, QByteArray(76, '\0') + le32(maximumBitrate));
}

QByteArray streamProperties(quint16 channels, quint32 rate, quint32 byteRate)
{
    // 56 zero bytes place channels, sample rate and byte rate at body offsets 56, 58 and 62; the
    // three words after them are fixed and no test varies them.
    return object(StreamPropertiesId, QByteArray(56, '\0') + le16(channels) + le32(rate) + le32(byteRate) + le16(0x2E7)
                                          + le16(16) + le16(0));
}

QByteArray contentDescription(const QString& title, const QString& author, const QString& description)
{
    const QByteArray texts[] = {utf16(title), utf16(author), utf16(QStringLiteral("(C)")), utf16(description), utf16({})};
    QByteArray body;
    for (const QByteArray& t : texts)
        body += le16(quint16(t.size()));
    for (const QByteArray& t : texts)
        body += t;
    return object(ContentDescriptionId, body);
}

// One extended descriptor: type 0 holds UTF-16 text, and the tests use type 3 with a 32-bit value
// and type 5 with a 16-bit one.
struct Descriptor {
    QString name;
    quint16 type;
    QByteArray value;
};

Descriptor text(const QString& name, const QString& value)
{
    return {name, 0, utf16(value)};
}

QByteArray extendedDescription(const QList<Descriptor>& descriptors)
{
    QByteArray body = le16(quint16(descriptors.size()));
    for (const Descriptor& d : descriptors) {
        const QByteArray name = utf16(d.name);
        // Each entry is name length, name, value type, value length and value; lengths are in
        // bytes, so a value the reader does not use can be skipped by its length.
        body += le16(quint16(name.size())) + name + le16(d.type) + le16(quint16(d.value.size())) + d.value;
    }
    return object(ExtendedDescriptionId, body);
}

// A Header object holding `objects` (count overridable) and 10000 bytes of data after it.
QByteArray asf(const QByteArray& objects, int count, qint64 countOverride = -1)
{
    // 30 header bytes: 16 of GUID, 8 of size, 4 of object count and two more; the size covers them
    // and the objects but not the 10000 trailing bytes. A countOverride of 0 or more replaces the
    // real count, to state more objects than are present.
    const QByteArray header = guid(HeaderId) + le64(quint64(30 + objects.size()))
        + le32(quint32(countOverride >= 0 ? countOverride : count)) + test::bytes({1, 2}) + objects;
    return header + QByteArray(10000, '\x5A');
}

QByteArray audioObjects(quint32 maximumBitrate = 128000, quint16 channels = 2, quint32 rate = 44100,
                        quint32 byteRate = 16000)
{
    // Defaults lie inside every range the validity test accepts, so any test built on them gets a
    // valid stream.
    return fileProperties(maximumBitrate) + streamProperties(channels, rate, byteRate);
}

TEST(WMAfile, ReadsStreamPropertiesAndTexts)
{
    // Four objects: the two audio ones, Content Description and Extended Description, matching the
    // count 4 passed to asf().
    const QByteArray file = asf(audioObjects() + contentDescription(QStringLiteral("  Title\t"), QStringLiteral("Artist"), QStringLiteral("Note"))
                                    + extendedDescription({text(QStringLiteral("WM/AlbumTitle"), QStringLiteral("Album ")),
                                                           text(QStringLiteral("WM/Track"), QStringLiteral(" 5")),
                                                           text(QStringLiteral("WM/Year"), QStringLiteral("2004")),
                                                           text(QStringLiteral("WM/Genre"), QStringLiteral("Рок"))}),
                                4);
    test::Scratch scratch;
    TWMAfile wma;
    ASSERT_TRUE(wma.Load(scratch.file(file, "t.wma")));
    ASSERT_TRUE(wma.Valid());
    EXPECT_EQ(wma.FileSize(), file.size());
    EXPECT_EQ(wma.ChannelModeId(), 2);
    EXPECT_EQ(wma.ChannelModeText(), QStringLiteral("Stereo"));
    EXPECT_EQ(wma.SampleRate(), 44100);
    // The bitrate comes from the byte rate, not the maximum bitrate: 16000 * 8 / 1000 = 128.
    EXPECT_EQ(wma.Bitrate(), 128);
    // The whole file over the maximum bitrate.
    EXPECT_DOUBLE_EQ(wma.Duration(), file.size() * 8 / 128000.0);
    // Texts trimmed of blanks, control characters and the terminating zero.
    EXPECT_EQ(wma.Title(), QStringLiteral("Title"));
    EXPECT_EQ(wma.Artist(), QStringLiteral("Artist"));
    EXPECT_EQ(wma.Comment(), QStringLiteral("Note"));
    EXPECT_EQ(wma.Album(), QStringLiteral("Album"));
    EXPECT_EQ(wma.Year(), QStringLiteral("2004"));
    EXPECT_EQ(wma.Genre(), QStringLiteral("Рок"));
    EXPECT_EQ(wma.Track(), 5);
}

TEST(WMAfile, ValidityRangesOfWmaAudio)
{
    struct Case {
        const char* name;
        quint32 maximumBitrate;
        quint16 channels;
        quint32 rate;
        quint32 byteRate;
        bool valid;
    } cases[] = {
        {"mono", 64000, 1, 22050, 8000, true},
        {"no maximum bitrate", 0, 2, 44100, 16000, false},
        {"maximum bitrate 319999", 319999, 2, 44100, 16000, true},
        {"maximum bitrate 320000", 320000, 2, 44100, 16000, false},
        {"5 channels", 128000, 5, 44100, 16000, false},
        {"no channels", 128000, 0, 44100, 16000, false},
        {"7999 Hz", 128000, 2, 7999, 16000, false},
        {"8000 Hz", 128000, 2, 8000, 16000, true},
        {"96000 Hz", 128000, 2, 96000, 16000, true},
        {"96001 Hz", 128000, 2, 96001, 16000, false},
        {"no byte rate", 128000, 2, 44100, 0, false},
        {"byte rate 39999", 128000, 2, 44100, 39999, true},
        {"byte rate 40000", 128000, 2, 44100, 40000, false},
    };
    test::Scratch scratch;
    TWMAfile wma;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each file holds three objects; the title is expected in every case, so an invalid stream
        // still keeps its texts.
        const QByteArray file = asf(audioObjects(c.maximumBitrate, c.channels, c.rate, c.byteRate)
                                        + contentDescription(QStringLiteral("T"), {}, {}),
                                    3);
        ASSERT_TRUE(wma.Load(scratch.file(file, "t.wma")));
        EXPECT_EQ(wma.Valid(), c.valid);
        EXPECT_EQ(wma.Title(), QStringLiteral("T"));
        if (c.valid) {
            EXPECT_EQ(wma.ChannelModeId(), c.channels);
            // Integer division, as the reader is expected to use: a byte rate of 39999 gives 39999
            // * 8 / 1000 = 319.
            EXPECT_EQ(wma.Bitrate(), int(c.byteRate * 8 / 1000));
            EXPECT_EQ(wma.SampleRate(), int(c.rate));
        } else {
            EXPECT_EQ(wma.ChannelModeText(), QStringLiteral("Unknown"));
            EXPECT_EQ(wma.Bitrate(), 0);
            EXPECT_EQ(wma.SampleRate(), 0);
            EXPECT_EQ(wma.Duration(), 0.0);
        }
    }
}

TEST(WMAfile, ExtendedDescriptors)
{
    struct Case {
        const char* name;
        QByteArray objects;
        int count;
        QString title;
        QString album;
        QString year;
        int track;
    } cases[] = {
        // Extended values replace those of Content Description when they come later, and the
        // other way round.
        {"extended after", contentDescription(QStringLiteral("Plain"), {}, {})
                               + extendedDescription({text(QStringLiteral("WM/Title"), QStringLiteral("Extended"))}),
         2, QStringLiteral("Extended"), {}, {}, 0},
        {"extended before", extendedDescription({text(QStringLiteral("WM/Title"), QStringLiteral("Extended"))})
                                + contentDescription(QStringLiteral("Plain"), {}, {}),
         2, QStringLiteral("Plain"), {}, {}, 0},
        // A number before the album is skipped by its length; a year stored as a number sets
        // nothing.
        {"numbers", extendedDescription({{QStringLiteral("WM/Year"), 3, le32(2004)},
                                         {QStringLiteral("WM/Rating"), 3, le32(99)},
                                         text(QStringLiteral("WM/AlbumTitle"), QStringLiteral("Album"))}),
         1, {}, QStringLiteral("Album"), {}, 0},
        // Names compare trimmed and in any case; without "WM/Track" the track comes from
        // "WM/TrackNumber", as text or as a 32-bit integer.
        {"names", extendedDescription({text(QStringLiteral(" wm/albumtitle "), QStringLiteral("Album")),
                                       text(QStringLiteral("WM/TrackNumber"), QStringLiteral("7")),
                                       text(QStringLiteral("WM/YEAR"), QStringLiteral("1999"))}),
         1, {}, QStringLiteral("Album"), QStringLiteral("1999"), 7},
        {"track number as integer", extendedDescription({{QStringLiteral("WM/TrackNumber"), 3, le32(12)},
                                                         text(QStringLiteral("WM/AlbumTitle"), QStringLiteral("After"))}),
         1, {}, QStringLiteral("After"), {}, 12},
        // "WM/Track" wins wherever it stands.
        {"both track fields", extendedDescription({text(QStringLiteral("WM/TrackNumber"), QStringLiteral("7")),
                                                   text(QStringLiteral("WM/Track"), QStringLiteral("5"))}),
         1, {}, {}, {}, 5},
        // An integer of another width is skipped by its length.
        {"track number as word", extendedDescription({{QStringLiteral("WM/TrackNumber"), 5, le16(9)},
                                                      text(QStringLiteral("WM/AlbumTitle"), QStringLiteral("After"))}),
         1, {}, QStringLiteral("After"), {}, 0},
        {"track not a number", extendedDescription({text(QStringLiteral("WM/Track"), QStringLiteral("3/12"))}), 1, {}, {}, {}, 0},
        // 300 characters keep 250, and the texts behind them still read.
        {"long text", extendedDescription({text(QStringLiteral("WM/Title"), QString(300, u'x')),
                                           text(QStringLiteral("WM/AlbumTitle"), QStringLiteral("After"))}),
         1, QString(250, u'x'), QStringLiteral("After"), {}, 0},
    };
    test::Scratch scratch;
    TWMAfile wma;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two audio objects come first, so the stated count is 2 plus the case's own objects.
        ASSERT_TRUE(wma.Load(scratch.file(asf(audioObjects() + c.objects, 2 + c.count), "t.wma")));
        ASSERT_TRUE(wma.Valid());
        EXPECT_EQ(wma.Title(), c.title);
        EXPECT_EQ(wma.Album(), c.album);
        EXPECT_EQ(wma.Year(), c.year);
        EXPECT_EQ(wma.Track(), c.track);
    }
}

TEST(WMAfile, ReadFailuresFailTheLoadAndLeaveTheReaderReset)
{
    const QByteArray objects = audioObjects() + contentDescription(QStringLiteral("T"), {}, {});
    const QByteArray good = asf(objects, 3);
    QByteArray zeroSize = good;
    // Offset 46 is the size field of the first object inside the header: 30 header bytes, then its
    // 16-byte GUID.
    zeroSize.replace(30 + 16, 8, le64(0));
    QByteArray pastTheEnd = good;
    // A size equal to the whole file, counted from offset 30 where the object starts, runs past
    // the end.
    pastTheEnd.replace(30 + 16, 8, le64(quint64(good.size())));
    QByteArray longString = good;
    const qsizetype cd = good.indexOf(guid(ContentDescriptionId));
    // cd + 24 is the first length word of Content Description, the title's; 0xFFFF bytes cannot
    // fit once the file is cut 200 bytes after the object starts.
    longString.replace(cd + 24, 2, le16(0xFFFF));
    // The first case states 100000 objects and drops the 10000 trailing bytes, so the file ends
    // before the count is reached.
    struct Case {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"more objects than the file holds", asf(objects, 3, 100000).left(30 + objects.size())},
        {"an object of size 0", zeroSize},
        {"an object past the end", pastTheEnd},
        {"a text past the end", longString.left(cd + 200)},
        {"cut inside the header GUID", good.left(10)},
        {"empty", {}},
    };
    test::Scratch scratch;
    TWMAfile wma;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading the good file first shows that a failed load clears the title, size and bitrate
        // left by the previous one.
        ASSERT_TRUE(wma.Load(scratch.file(good, "t.wma")));
        ASSERT_TRUE(wma.Valid());
        EXPECT_FALSE(wma.Load(scratch.file(c.file, "t.wma")));
        EXPECT_FALSE(wma.Valid());
        EXPECT_TRUE(wma.Title().isEmpty());
        EXPECT_EQ(wma.FileSize(), 0);
        EXPECT_EQ(wma.Bitrate(), 0);
    }
    EXPECT_FALSE(wma.Load(scratch.path(QStringLiteral("missing.wma"))));

    // Not ASF at all: nothing more is read, and the file is simply not valid.
    ASSERT_TRUE(wma.Load(scratch.file("RIFF" + QByteArray(100, '\0'), "t.wma")));
    EXPECT_FALSE(wma.Valid());
}

TEST(WMAfile, CutFilesNeitherCrashNorOverread)
{
    // The header and its four objects end at byte 384 (30 + 104 + 98 + 62 + 90), so the 400-byte
    // cut keeps them all plus 16 bytes of data, and each shorter prefix cuts some field.
    const QByteArray file = asf(audioObjects() + contentDescription(QStringLiteral("Title"), QStringLiteral("A"), {})
                                    + extendedDescription({{QStringLiteral("WM/Year"), 3, le32(1)},
                                                           text(QStringLiteral("WM/AlbumTitle"), QStringLiteral("B"))}),
                                4)
                                .left(400);
    test::Scratch scratch;
    const QString path = scratch.path(QStringLiteral("cut.wma"));
    TWMAfile wma;
    for (qsizetype n = 0; n <= file.size(); ++n) {
        test::writeFile(path, file.left(n));
        // A load may fail on a prefix; when it succeeds, the reported size must be that of the
        // prefix, not of the full file.
        if (wma.Load(path)) {
            ASSERT_EQ(wma.FileSize(), n);
        }
        // Checked whether or not the load succeeded: a partly read title never exceeds the 250
        // characters kept in the long-text case.
        ASSERT_LE(wma.Title().size(), 250);
    }
}

// wmav2 by ffmpeg with title, artist, album, track, year and genre (tests/corpus/make-corpus.sh).
TEST(WMAfile, ReadsAFileOfFfmpeg)
{
    const QString path = test::CorpusPath(QStringLiteral("wma/tagged.wma"));
    TWMAfile wma;
    ASSERT_TRUE(wma.Load(path));
    ASSERT_TRUE(wma.Valid());
    EXPECT_EQ(wma.FileSize(), QFileInfo(path).size());
    EXPECT_EQ(wma.ChannelModeText(), QStringLiteral("Stereo"));
    EXPECT_EQ(wma.SampleRate(), 44100);
    EXPECT_EQ(wma.Bitrate(), 128);
    // The test expects this file's maximum bitrate to be 128000, so the duration is again the
    // whole file size over it.
    EXPECT_DOUBLE_EQ(wma.Duration(), wma.FileSize() * 8 / 128000.0);
    EXPECT_EQ(wma.Title(), QStringLiteral("Заголовок"));
    EXPECT_EQ(wma.Artist(), QStringLiteral("Band"));
    EXPECT_EQ(wma.Album(), QStringLiteral("Album"));
    EXPECT_EQ(wma.Year(), QStringLiteral("2004"));
    EXPECT_EQ(wma.Genre(), QStringLiteral("Rock"));
    // ffmpeg stores the track as "WM/TrackNumber" only.
    EXPECT_EQ(wma.Track(), 3);
}

// Files tagged by mutagen with "WM/TrackNumber" only, as text and as a 32-bit integer
// (tests/corpus/make-corpus.sh).
TEST(WMAfile, ReadsTrackNumbersWrittenByMutagen)
{
    // Pairs of corpus file and the track number it was tagged with.
    const QPair<const char*, int> cases[] = {{"wma/tracknumber-text.wma", 4}, {"wma/tracknumber-dword.wma", 11}};
    TWMAfile wma;
    for (const auto& [file, track] : cases) {
        ASSERT_TRUE(wma.Load(test::CorpusPath(QLatin1String(file)))) << file;
        EXPECT_EQ(wma.Track(), track) << file;
        EXPECT_EQ(wma.Title(), QStringLiteral("Tagged")) << file;
    }
}

} // namespace
} // namespace kelvaro
