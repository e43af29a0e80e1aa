/*
 * Tests that AlbumAnalyzer turns one album folder into a row update of column texts, shades and an
 * errors hint. Most tests go through analyse, which builds an analyzer over FixedVolume, starts
 * from default ScanOptions, lets a lambda change some of them and runs AnalyzeAlbum with the stop
 * flag clear. Analysed then reads cells back and returns "<unset>" for a missing row or cell, so
 * an empty expected text proves the cell was written empty. Albums come from the analysis/ corpus
 * or from temporary folders built inside a test.
 */
#include "scan/AlbumAnalyzer.h"

#include "Corpus.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace kelvaro;

namespace {

// Reports every path as lying on one volume labelled MUSIC, so the DiscId expected in the clean
// album test does not depend on the machine that runs the tests.
class FixedVolume : public VolumeQuery {
public:
    VolumeInfo volumeOf(const QString&) const override
    {
        return {QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("MUSIC"), 0};
    }
};

// Analyses one album of the test corpus (below analysis/) under the given options.
struct Analysed {
    // Left empty when AnalyzeAlbum writes nothing, as for a missing folder or one without audio.
    std::optional<AlbumRowUpdate> row;
    // Both a missing row and a missing cell give "<unset>", which can never equal a real column
    // text such as "" or "10".
    QString text(ColumnKey key) const { return row && row->at(key) ? row->at(key)->text : QStringLiteral("<unset>"); }
    // True only when the row and the cell exist and the cell is shaded Yellow; any other shade or
    // an absent cell reads as not yellow.
    bool yellow(ColumnKey key) const { return row && row->at(key) && row->at(key)->shade == CellShade::Yellow; }
    QString errors() const { return text(ColumnKey::Errors); }
};

// Each case folder under analysis/ holds the album as a subfolder, and the first one listed is
// taken; with no subfolder the path is empty.
QString albumOf(const QString& caseName)
{
    const QDir dir(test::CorpusPath(QStringLiteral("analysis/") + caseName));
    const QStringList albums = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return albums.isEmpty() ? QString() : dir.filePath(albums.first());
}

// An empty tweak leaves every option at its default.
Analysed analyse(const QString& path, const std::function<void(ScanOptions&)>& tweak = {})
{
    // Static, so one volume object serves every analyzer built here.
    static FixedVolume volume;
    AlbumAnalyzer analyzer(volume);
    ScanOptions options;
    if (tweak)
        tweak(options);
    // Never set, so the analysis always runs to its end.
    StopFlag stop{false};
    return {analyzer.AnalyzeAlbum(path, options, stop)};
}

} // namespace

TEST(AlbumAnalyzer, CleanAlbumOfTenTracksHasNoCodes)
{
    const Analysed a = analyse(albumOf(QStringLiteral("clean")));
    ASSERT_TRUE(a.row);
    // An empty string rather than "<unset>": the Errors cell is written even when no code applies.
    EXPECT_EQ(a.errors(), QString());
    EXPECT_EQ(a.text(ColumnKey::Tracks), QStringLiteral("10"));
    EXPECT_FALSE(a.yellow(ColumnKey::Tracks));
    EXPECT_EQ(a.text(ColumnKey::Bitrate), QStringLiteral("CBR 192"));
    EXPECT_EQ(a.text(ColumnKey::BitrType), QStringLiteral("CBR"));
    EXPECT_EQ(a.text(ColumnKey::BitrValue), QStringLiteral("192"));
    EXPECT_FALSE(a.yellow(ColumnKey::Bitrate));
    EXPECT_EQ(a.text(ColumnKey::Media), QStringLiteral("MP3"));
    EXPECT_EQ(a.text(ColumnKey::Mode), QStringLiteral("Joint Stereo/44100"));
    EXPECT_EQ(a.text(ColumnKey::Artist1), QStringLiteral("Band"));
    EXPECT_EQ(a.text(ColumnKey::Album2), QStringLiteral("Clean"));
    EXPECT_EQ(a.text(ColumnKey::ArtistPath), QStringLiteral("Band"));
    EXPECT_EQ(a.text(ColumnKey::YearPath), QStringLiteral("2001"));
    EXPECT_EQ(a.text(ColumnKey::Note), QStringLiteral("Tracks"));
    EXPECT_EQ(a.text(ColumnKey::DiscId), QStringLiteral("MUSIC"));
    // Only the start is checked: the first track's name, then the opening of its time in hours,
    // minutes and seconds.
    EXPECT_TRUE(a.row->errorsHint->startsWith(QStringLiteral("01 - Song 01 [0:00:0")));
    EXPECT_FALSE(a.row->at(ColumnKey::Uid).has_value()); // the scan writes UID, not the analysis

    // Four options change at once: time as minutes and seconds, no sample rate after the channel
    // mode, no names in the hint, and a fixed ID that replaces the volume label.
    const Analysed mmss = analyse(albumOf(QStringLiteral("clean")), [](ScanOptions& o) {
        o.rgFormatTime = TimeFormat::MinutesSeconds;
        o.chbExtModeInfo = false;
        o.chbGetNamesToComments = false;
        o.edID = QStringLiteral("BOX 7");
    });
    EXPECT_EQ(mmss.text(ColumnKey::Time), QStringLiteral("0:20"));
    EXPECT_EQ(mmss.text(ColumnKey::Mode), QStringLiteral("Joint Stereo"));
    // An engaged optional holding an empty string, which is not the same as an untouched hint
    // (nullopt).
    EXPECT_EQ(mmss.row->errorsHint, std::optional<QString>(QString())); // hint removed
    EXPECT_EQ(mmss.text(ColumnKey::DiscId), QStringLiteral("BOX 7"));
}

TEST(AlbumAnalyzer, ProblemsGiveTheirCodesAndYellowCells)
{
    // An empty options function keeps the defaults. Errors lists the codes joined by commas, e.g.
    // "M,B" when mixed bitrates also fall under a threshold of 100. Only the listed columns are
    // checked for yellow; the others may be yellow or not.
    struct Case {
        const char* album;
        std::function<void(ScanOptions&)> options;
        const char* errors;
        std::vector<ColumnKey> yellow;
    } cases[] = {
        {"gap", {}, "N", {ColumnKey::Tracks}},
        {"gap", [](ScanOptions& o) { o.chbTracksPropusk = false; }, "", {}},
        {"twoartists", {}, "M", {ColumnKey::Artist1, ColumnKey::Artist2}},
        {"twoartists", [](ScanOptions& o) { o.chbMix_Art_1 = o.chbMix_Art_2 = false; }, "", {ColumnKey::Artist2}},
        {"bitrates", {}, "M", {ColumnKey::Bitrate, ColumnKey::BitrType, ColumnKey::BitrValue}},
        {"bitrates", [](ScanOptions& o) { o.chbHighlightBitr = true; o.edBitrValue = QStringLiteral("100"); }, "M,B",
         {ColumnKey::Bitrate}},
        {"bitrates", [](ScanOptions& o) { o.chbMix_Bitrate = false; }, "", {ColumnKey::BitrValue}},
        {"low", [](ScanOptions& o) { o.chbHighlightBitr = true; }, "B", {ColumnKey::Bitrate}},
        {"low", [](ScanOptions& o) { o.chbHighlightBitr = true; o.edBitrValue = QStringLiteral("127"); }, "", {}},
        {"low", [](ScanOptions& o) { o.chbHighlightBitr = true; o.edBitrValue = QString(); }, "B", {}},
        {"defaultname", {}, "T", {}},
        {"nomask", {}, "G,F", {ColumnKey::ArtistPath, ColumnKey::AlbumPath, ColumnKey::YearPath}},
        {"nomask", [](ScanOptions& o) { o.chbDirName = false; }, "G", {}},
        {"lostimage", {}, "C", {}},
        {"lostimage", [](ScanOptions& o) { o.chbImgNameInCue = false; }, "", {}},
    };
    // ASSERT_TRUE ends the whole test at the first case without a row, so later cases go
    // unchecked.
    for (const Case& c : cases) {
        const Analysed a = analyse(albumOf(QString::fromLatin1(c.album)), c.options);
        ASSERT_TRUE(a.row) << c.album;
        EXPECT_EQ(a.errors(), QString::fromLatin1(c.errors)) << c.album;
        for (ColumnKey key : c.yellow)
            EXPECT_TRUE(a.yellow(key)) << c.album << " " << ColumnKeyText(key).toStdString();
    }
}

TEST(AlbumAnalyzer, VbrThresholdComparesTheAverage)
{
    const QString album = albumOf(QStringLiteral("vbr"));
    const Analysed plain = analyse(album);
    EXPECT_EQ(plain.text(ColumnKey::BitrType), QStringLiteral("VBR"));
    // The average comes from the BitrValue column of an unchanged run; above 8, a threshold of 8
    // stays below it.
    const int average = plain.text(ColumnKey::BitrValue).toInt();
    ASSERT_GT(average, 8);

    auto withThreshold = [&](int threshold) {
        return analyse(album, [threshold](ScanOptions& o) {
            o.chbHighlightBitr = true;
            o.edBitrValue = QString::number(threshold);
        });
    };
    // The tracks' own bitrates vary around the average, so only the average decides here when
    // the threshold sits far below every track.
    EXPECT_FALSE(withThreshold(8).errors().contains(u'B'));
    // A threshold equal to the shown average is already enough to raise B and shade BitrValue.
    const Analysed atAverage = withThreshold(average);
    EXPECT_TRUE(atAverage.errors().contains(u'B'));
    EXPECT_TRUE(atAverage.yellow(ColumnKey::BitrValue));

    // With chbVBRView the Bitrate column shows only the type, without the number.
    const Analysed vbrOnly = analyse(album, [](ScanOptions& o) { o.chbVBRView = true; });
    EXPECT_EQ(vbrOnly.text(ColumnKey::Bitrate), QStringLiteral("VBR"));
}

TEST(AlbumAnalyzer, Mp3ImageTakesItsValuesFromTheSheet)
{
    const Analysed a = analyse(albumOf(QStringLiteral("image")));
    ASSERT_TRUE(a.row);
    EXPECT_EQ(a.errors(), QString());
    EXPECT_EQ(a.text(ColumnKey::Tracks), QStringLiteral("12"));
    EXPECT_EQ(a.text(ColumnKey::Artist1), QStringLiteral("Band"));
    EXPECT_EQ(a.text(ColumnKey::Album1), QStringLiteral("Image"));
    EXPECT_EQ(a.text(ColumnKey::Year1), QStringLiteral("2001"));
    EXPECT_EQ(a.text(ColumnKey::Genre1), QStringLiteral("Rock"));
    EXPECT_EQ(a.text(ColumnKey::Note), QStringLiteral(" & LOG")); // a lossy image has no start text
    ASSERT_TRUE(a.row->errorsHint);
    // Twelve lines, one per track in the sheet, matching the Tracks column.
    EXPECT_EQ(a.row->errorsHint->split(u'\n').size(), 12);
    EXPECT_TRUE(a.row->errorsHint->startsWith(QStringLiteral("Part 1\nPart 2\n")));
}

// Note gains "Covers" even when the pictures sit in a subfolder of the album rather than beside
// the tracks.
TEST(AlbumAnalyzer, CoversInASubFolderCount)
{
    EXPECT_EQ(analyse(albumOf(QStringLiteral("covers"))).text(ColumnKey::Note), QStringLiteral("Tracks & Covers"));
}

TEST(AlbumAnalyzer, SizeFollowsTheUnitAndRounding)
{
    QTemporaryDir dir;
    // The folder name keeps the "Band - Year - Album" form of the corpus albums.
    const QString album = dir.path() + QStringLiteral("/Band - 2001 - Sized");
    QDir().mkpath(album);
    const QString track = album + QStringLiteral("/01 - One.mp3");
    ASSERT_TRUE(QFile::copy(QDir(albumOf(QStringLiteral("low"))).filePath(QStringLiteral("01 - One.mp3")), track));
    QFile filler(album + QStringLiteral("/filler.bin"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // Pads the album to exactly 1572864 bytes, which is 1.5 × 1048576: in megabytes that is "1,50"
    // to hundredths, "1,5" to tenths and "2" when rounded up, with a decimal comma.
    ASSERT_TRUE(filler.resize(1572864 - QFileInfo(track).size()));
    filler.close();

    struct Case {
        SizeFormat format;
        SizeRounding rounding;
        const char* size;
    } cases[] = {
        {SizeFormat::Megabytes, SizeRounding::Hundredths, "1,50"},
        {SizeFormat::Megabytes, SizeRounding::Tenths, "1,5"},
        {SizeFormat::Megabytes, SizeRounding::WholeUp, "2"},
        {SizeFormat::Bytes, SizeRounding::Hundredths, "1572864"},
    };
    for (const Case& c : cases) {
        const Analysed a = analyse(album, [&c](ScanOptions& o) {
            o.rgFormatSize = c.format;
            o.cbbRoundSize = c.rounding;
        });
        EXPECT_EQ(a.text(ColumnKey::Size), QString::fromLatin1(c.size));
    }
    // Without the extras only the tracks count.
    const Analysed tracksOnly = analyse(album, [](ScanOptions& o) {
        // Without chbSizeA the filler no longer counts, so the size in bytes equals the copied
        // track alone.
        o.chbSizeA = false;
        o.rgFormatSize = SizeFormat::Bytes;
    });
    EXPECT_EQ(tracksOnly.text(ColumnKey::Size), QString::number(QFileInfo(track).size()));
}

TEST(AlbumAnalyzer, NothingIsWrittenForAMissingOrSilentFolder)
{
    // Neither a folder that does not exist nor one holding only a text file yields a row.
    QTemporaryDir dir;
    EXPECT_FALSE(analyse(dir.path() + QStringLiteral("/gone")).row);
    test::makeTree(dir.path(), {"quiet/readme.txt"});
    EXPECT_FALSE(analyse(dir.path() + QStringLiteral("/quiet")).row);
}

TEST(AlbumAnalyzer, UnreadableTracksAreCountedAsInvalid)
{
    QTemporaryDir dir;
    const QString album = dir.path() + QStringLiteral("/Band - 2001 - Broken");
    // makeTree writes empty files, so both tracks can be named but not read as MP3.
    test::makeTree(album, {"01 - One.mp3", "02 - Two.mp3"});
    const Analysed a = analyse(album);
    // Both files still count as tracks, and the invalid ones are noted in brackets.
    EXPECT_EQ(a.text(ColumnKey::Tracks), QStringLiteral("2 [Invalid: 2]"));
    EXPECT_TRUE(a.yellow(ColumnKey::Tracks));
    EXPECT_TRUE(a.errors().endsWith(QStringLiteral("E")));
}

TEST(AlbumAnalyzer, BrokenUserMaskIsReportedAndFitsNothing)
{
    static FixedVolume volume;
    AlbumAnalyzer analyzer(volume);
    QStringList broken;
    // Collects every mask the analyzer reports as broken.
    analyzer.setBrokenMaskHandler([&](const MaskError& e) { broken.append(e.mask); });
    ScanOptions options;
    // The doubled asterisk makes this mask broken; it is reported once and matches no folder name,
    // so the only code is F.
    options.cbbAlbNameMasks = QStringLiteral("%B - %Y - %A**");
    StopFlag stop{false};
    const auto row = analyzer.AnalyzeAlbum(albumOf(QStringLiteral("clean")), options, stop);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->at(ColumnKey::Errors)->text, QStringLiteral("F"));
    EXPECT_EQ(broken, QStringList{QStringLiteral("%B - %Y - %A**")});
}
