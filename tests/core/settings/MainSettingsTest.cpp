/*
 * Tests reading and writing the main settings file. The fixture gives each test a fresh temporary
 * folder. load writes the given bytes and parses them, and fileText reads the file back whether it
 * is UTF-16LE with a byte-order mark or UTF-8. The tests cover defaults and file creation on first
 * start, parsing with fallbacks, checks on the column order, full round trips, the section order
 * and key names of a new file, keeping other windows' sections, keeping the previous file when a
 * write fails part way, and the CDDB server settings.
 */
#include "settings/MainSettings.h"

#include "io/IniFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace kelvaro;

namespace {

class MainSettingsTest : public ::testing::Test {
protected:
    // The ASSERT stops the test before any file is touched if the temporary folder could not be
    // made.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Settings.ini"));
    }

    MainSettings load(const QByteArray& text)
    {
        test::writeFile(path, text);
        return LoadMainSettingsFile(path);
    }

    // The file as text, whatever its encoding.
    QString fileText() const
    {
        const QByteArray bytes = test::readFile(path);
        // FF FE is the UTF-16LE byte-order mark; the two bytes are skipped before decoding.
        if (bytes.startsWith("\xFF\xFE"))
            return QStringDecoder(QStringConverter::Utf16LE)(bytes.mid(2));
        return QString::fromUtf8(bytes);
    }

    // Writes Column0, Column1 and so on in list order with CRLF endings, the form a save produces,
    // so the result can be searched for in a saved file.
    static QByteArray headers(const QStringList& order)
    {
        QByteArray text = "[GridHeaders]\r\n";
        for (int i = 0; i < order.size(); ++i)
            text += "Column" + QByteArray::number(i) + '=' + order[i].toUtf8() + "\r\n";
        return text;
    }

    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(MainSettingsTest, FirstStartCreatesTheFileAndGivesTheDefaults)
{
    // The folders on this path do not exist yet, so loading must create them.
    path = dir.filePath(QStringLiteral("config/kelvaro/Settings.ini")); // a folder that is not there yet
    const MainSettings s = LoadMainSettingsFile(path);
    // The new file holds only the byte-order mark and one CR LF pair in UTF-16LE.
    EXPECT_EQ(test::readFile(path), QByteArray("\xFF\xFE\x0D\x00\x0A\x00", 6));
    EXPECT_EQ(s.width, 790);
    EXPECT_EQ(s.height, 563);
    EXPECT_FALSE(s.visibleSettings);
    EXPECT_FALSE(s.rightPanel);
    EXPECT_TRUE(s.appHintsShow);
    EXPECT_EQ(s.settActiveIdx, 0);
    EXPECT_EQ(s.columnOrder, DefaultColumnOrder());
    EXPECT_EQ(s.generatorMasks, QStringList{QStringLiteral("%B - %Y - %A")});
    EXPECT_EQ(s.folderMasks, QStringList{QStringLiteral("%B - %Y - %A")});
    EXPECT_EQ(s.trackMasks, QStringList{QStringLiteral("%N - %T")});
    EXPECT_EQ(s.imageMasks, QStringList{QStringLiteral("%B - %Y - %A")});
    EXPECT_EQ(s.scan.cbbTrkNameMasks, QStringLiteral("%N - %T"));
    EXPECT_FALSE(s.columns.chbBitrate);
    EXPECT_TRUE(s.scan.chbExtModeInfo);
    // -1 for every column means no width is stored.
    EXPECT_EQ(s.columnWidths, QList<int>(ColumnCount, -1));
}

TEST_F(MainSettingsTest, StoredOptionsAndMaskListsAreRead)
{
    // Each value exercises a path: stored flags, enum values, a non-numeric date format, a mask
    // section with an oddly named key, and an index beyond its list.
    const MainSettings s = load("[Scaner]\r\nExtModeInfo=0\r\nMix_In_Codec=0\r\nFormatSize=0\r\nHighlightBitrValue=96\r\n"
                                "AlbMaskPathItem=1\r\nRoundSizeEx=2\r\nFormatDate=x\r\n"
                                "[ControlTags]\r\nGenre1=1\r\n[Names]\r\nFileNameMaskItem=5\r\n"
                                "[ScanerAlbPathMasks]\r\nMask0=%B - %A\r\nOdd=%B - %Y - %A\r\n"
                                "[TracksNames]\r\nFileMask0=%N. %T\r\n[GridColsVisible]\r\nPath=0\r\n");
    EXPECT_FALSE(s.scan.chbExtModeInfo);
    EXPECT_FALSE(s.scan.chbMix_Codec);
    EXPECT_TRUE(s.scan.chbGenre1);
    EXPECT_EQ(s.scan.rgFormatSize, SizeFormat::Bytes);
    EXPECT_EQ(s.scan.cbbRoundSize, SizeRounding::WholeUp);
    EXPECT_EQ(s.scan.cbFormatDate, 0); // not a number: the default
    // The threshold is read back through bitrateThreshold, not from the raw field.
    EXPECT_EQ(s.scan.bitrateThreshold(), 96);
    // Every key of a mask section counts, in file order, whatever its name.
    EXPECT_EQ(s.scan.generatorMasks, (QStringList{QStringLiteral("%B - %A"), QStringLiteral("%B - %Y - %A")}));
    // AlbMaskPathItem=1 selects the second mask of the list just read.
    EXPECT_EQ(s.scan.cbGetAlbFromPath, QStringLiteral("%B - %Y - %A"));
    // A stored index outside the list selects nothing.
    EXPECT_EQ(s.scan.cbbTrkNameMasks, QString());
    EXPECT_FALSE(s.columns.chbPath);
}

TEST_F(MainSettingsTest, ColumnOrderIsRestoredOnlyWhenValidAndTheDefaultIsSavedBack)
{
    QStringList moved = DefaultColumnOrder();
    moved.move(29, 2); // PATH right after "#"
    QStringList swapped = DefaultColumnOrder();
    swapped.swapItemsAt(0, 1); // "#" first
    QStringList missing = DefaultColumnOrder();
    missing.removeAt(10);
    QStringList unknown = moved;
    // ALBUM is not a key, so this order has an unknown key in place of one that is now missing.
    unknown[5] = QStringLiteral("ALBUM");

    const struct {
        const char* what;
        QStringList stored;
        QStringList expected;
    } cases[] = {
        {"another valid order", moved, moved},
        {"# before ERRORS", swapped, DefaultColumnOrder()},
        {"a key missing", missing, DefaultColumnOrder()},
        {"an unknown key in place of one", unknown, DefaultColumnOrder()},
    };
    // Each case loads, compares, saves and reloads. A rejected order must be written back as the
    // default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MainSettings s = load(headers(c.stored));
        EXPECT_EQ(s.columnOrder, c.expected);
        ASSERT_TRUE(SaveMainSettingsFile(path, s));
        // headers gives UTF-8 bytes, which are turned into text to compare with the decoded UTF-16
        // file.
        EXPECT_TRUE(fileText().contains(QString::fromUtf8(headers(c.expected))));
        EXPECT_EQ(LoadMainSettingsFile(path).columnOrder, c.expected);
    }
}

TEST_F(MainSettingsTest, EverythingSurvivesASaveAndALoad)
{
    // No file exists yet, so this starts from the defaults and creates the file.
    MainSettings s = LoadMainSettingsFile(path);
    s.width = 1024;
    s.height = 700;
    s.visibleSettings = true;
    s.settActiveIdx = 4;
    s.rightPanel = true;
    s.appHintsShow = false;
    s.gridHintsShow = false;
    s.scanOnStart = true;
    s.extPlayerPath = QStringLiteral("/opt/My Player/player");
    s.extEditorPath = QStringLiteral("/usr/bin/tag editor");
    s.playCueFile = true;
    s.ledZero = false;
    // Non-ASCII letters, a semicolon and $( ) must come back exactly as stored.
    s.lastScanPath = QStringLiteral("/media/Музыка/Rock; $(x)");
    s.columns.chbMode = false;
    s.scan.chbUrl_v2 = true;
    s.scan.rgFormatTime = TimeFormat::MinutesSeconds;
    s.scan.cbFormatDate = 5;
    s.trackMasks = {QStringLiteral("%N - %T"), QStringLiteral("%N. %T"), QStringLiteral("%N_%T")};
    // Item 2 selects the third mask, so after reloading cbbTrkNameMasks is %N_%T.
    s.trackMaskItem = 2;
    s.columnWidths[0] = 60;
    s.columnWidths[29] = 400;
    ASSERT_TRUE(SaveMainSettingsFile(path, s));

    MainSettings back = LoadMainSettingsFile(path);
    EXPECT_EQ(back.width, 1024);
    EXPECT_EQ(back.height, 700);
    EXPECT_TRUE(back.visibleSettings);
    EXPECT_EQ(back.settActiveIdx, 4);
    EXPECT_TRUE(back.rightPanel);
    EXPECT_FALSE(back.appHintsShow);
    EXPECT_FALSE(back.gridHintsShow);
    EXPECT_TRUE(back.scanOnStart);
    EXPECT_EQ(back.extPlayerPath, s.extPlayerPath);
    EXPECT_EQ(back.extEditorPath, s.extEditorPath);
    EXPECT_TRUE(back.playCueFile);
    EXPECT_FALSE(back.ledZero);
    EXPECT_EQ(back.lastScanPath, s.lastScanPath);
    EXPECT_FALSE(back.columns.chbMode);
    EXPECT_TRUE(back.scan.chbUrl_v2);
    EXPECT_EQ(back.scan.rgFormatTime, TimeFormat::MinutesSeconds);
    EXPECT_EQ(back.scan.cbFormatDate, 5);
    EXPECT_EQ(back.trackMasks, s.trackMasks);
    EXPECT_EQ(back.scan.cbbTrkNameMasks, QStringLiteral("%N_%T"));
    EXPECT_EQ(back.columnWidths[0], 60);
    EXPECT_EQ(back.columnWidths[29], 400);
    EXPECT_EQ(back.columnWidths[1], -1); // none stored: the designed width

    // The user deletes masks: the next start shows exactly the shorter list.
    back.trackMasks = {QStringLiteral("%N. %T")};
    back.trackMaskItem = 0;
    ASSERT_TRUE(SaveMainSettingsFile(path, back));
    EXPECT_EQ(LoadMainSettingsFile(path).trackMasks, QStringList{QStringLiteral("%N. %T")});
    // The section is written afresh, so FileMask1 from the longer list does not remain.
    EXPECT_FALSE(fileText().contains(QStringLiteral("FileMask1=")));
}

TEST_F(MainSettingsTest, NewFileHasTheWindowsSectionOrderAndKeyNames)
{
    MainSettings s = LoadMainSettingsFile(path);
    s.columnWidths[3] = 90;
    s.scan.edBitrValue.clear(); // an empty threshold is stored as 128
    ASSERT_TRUE(SaveMainSettingsFile(path, s));
    EXPECT_TRUE(test::readFile(path).startsWith("\xFF\xFE"));
    const QString text = fileText();

    QStringList sections;
    // MultilineOption lets ^ and $ match at every line. $ matches before \n, so \r is part of the
    // pattern because lines end in CRLF.
    static const QRegularExpression header(QStringLiteral("^\\[(.*)\\]\r$"), QRegularExpression::MultilineOption);
    for (auto it = header.globalMatch(text); it.hasNext();)
        sections.append(it.next().captured(1));
    EXPECT_EQ(sections, (QStringList{"fmScaner", "GridHeaders", "GridColsVisible", "Other", "Names", "Scaner",
                                     "ControlTags", "ScanerAlbPathMasks", "DirsNames", "TracksNames", "ImageNames",
                                     "ScanGridSizes", "CDDB"}));
    // Several fragments span neighbouring keys, so they also fix the order of keys within a
    // section. The leading CRLF ties LedZero to the start of a line.
    for (const char* line : {"Height=563\r\nWidth=790\r\n", "Column0=ERRORS\r\nColumn1=#\r\nColumn2=DISC ID\r\n",
                             "CheckForTRacksName=1\r\n", "LeadZero=1\r\nDirNameMaskItem=0\r\n", "\r\nLedZero=1\r\n",
                             "[ScanerAlbPathMasks]\r\nMask0=%B - %Y - %A\r\n", "[DirsNames]\r\nDirMask0=%B - %Y - %A\r\n",
                             "[TracksNames]\r\nFileMask0=%N - %T\r\n", "[Scaner]\r\nAutoMask=1\r\nAlbMaskPathItem=0\r\nFormatTime=0\r\n",
                             "HighlightBitrValue=128\r\n", "LastScanPath=\r\nFormatDate=0\r\n", "[ScanGridSizes]\r\nCol3=90\r\n",
                             "[CDDB]\r\nServer=gnudb.gnudb.org\r\nPort=80\r\nEmail=kelvaro@localhost\r\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    // Only a column with a stored width, Col3 here, is written; columns left at -1 are not.
    EXPECT_FALSE(text.contains(QStringLiteral("Col0=")));
}

TEST_F(MainSettingsTest, SavingKeepsTheSectionsOfOtherWindows)
{
    // Sections of other windows come first and must keep their place and keys, while the existing
    // [Scaner] section is rewritten in place.
    MainSettings s = load("[Export]\r\nTitleText=My list\r\n[GridExpColsSizes]\r\nCol0=50\r\n[Scaner]\r\nLastScanPath=/old\r\n");
    s.lastScanPath = QStringLiteral("/new");
    ASSERT_TRUE(SaveMainSettingsFile(path, s));
    const QString text = fileText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Export]\r\nTitleText=My list\r\n[GridExpColsSizes]\r\nCol0=50\r\n[Scaner]\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("LastScanPath=/new\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("/old")));
}

TEST_F(MainSettingsTest, SaveThatFailsHalfWayLeavesThePreviousFileWhole)
{
    MainSettings s = LoadMainSettingsFile(path);
    s.lastScanPath = QStringLiteral("/before");
    ASSERT_TRUE(SaveMainSettingsFile(path, s));
    const QByteArray before = test::readFile(path);
    // The file must be over 2000 bytes so that a 1000-byte limit stops the next write part way.
    ASSERT_GT(before.size(), 2000);

    // A file size limit makes the write stop part way, as a full disk or a killed session would.
    s.lastScanPath = QStringLiteral("/after");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Crossing the limit raises SIGXFSZ, which would end the process. Ignoring it makes the write
    // fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool savedOk = SaveMainSettingsFile(path, s);
    // The limit and the handler are restored before any check runs, so later writes are not cut
    // short.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(savedOk);
    EXPECT_EQ(test::readFile(path), before);
    // No temporary or partial file is left beside Settings.ini.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Settings.ini")}); // no leftovers
    EXPECT_EQ(LoadMainSettingsFile(path).lastScanPath, QStringLiteral("/before"));
}

TEST_F(MainSettingsTest, CddbServerAndHelloAddress)
{
    EXPECT_EQ(load({}).cddb.serverUrl(), QStringLiteral("http://gnudb.gnudb.org:80"));
    EXPECT_EQ(load({}).cddb.email, QStringLiteral("kelvaro@localhost"));
    // The spaces around the host are trimmed.
    MainSettings s = load("[CDDB]\r\nServer= cddb.example.org \r\nPort=8880\r\nEmail=me@example.org\r\n");
    EXPECT_EQ(s.cddb.serverUrl(), QStringLiteral("http://cddb.example.org:8880"));
    EXPECT_EQ(s.cddb.email, QStringLiteral("me@example.org"));
    // A port outside 1..65535 or an empty host gives the default back.
    EXPECT_EQ(load("[CDDB]\r\nServer=\r\nPort=70000\r\n").cddb.serverUrl(), QStringLiteral("http://gnudb.gnudb.org:80"));

    // Fields in order: host, port, email.
    s.cddb = {QStringLiteral("127.0.0.1"), 8080, QStringLiteral("a@b")};
    ASSERT_TRUE(SaveMainSettingsFile(path, s));
    EXPECT_EQ(LoadMainSettingsFile(path).cddb, s.cddb);
}
