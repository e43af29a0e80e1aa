#include "settings/MainSettings.h"

#include "io/IniFile.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

MainSettings load(const QByteArray& text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Settings.ini"));
    test::writeFile(path, text);
    const IniFile ini(path);
    return MainSettings::Load(ini);
}

} // namespace

TEST(MainSettings, MissingFileGivesTheDefaults)
{
    const MainSettings s = load({});
    EXPECT_FALSE(s.scanOnStart);
    EXPECT_EQ(s.columnOrder, DefaultColumnOrder());
    EXPECT_FALSE(s.columns.chbBitrate);
    EXPECT_TRUE(s.scan.chbExtModeInfo);
    EXPECT_EQ(s.scan.cbGetAlbFromPath, QStringLiteral("%B - %Y - %A"));
    EXPECT_EQ(s.scan.cbbTrkNameMasks, QStringLiteral("%N - %T"));
    EXPECT_EQ(s.trackMasks, QStringList{QStringLiteral("%N - %T")});
}

TEST(MainSettings, StoredOptionsAndMaskListsAreRead)
{
    const MainSettings s = load("[Scaner]\r\nExtModeInfo=0\r\nMix_In_Codec=0\r\nFormatSize=0\r\nHighlightBitrValue=96\r\n"
                                "AlbMaskPathItem=1\r\n"
                                "[ControlTags]\r\nGenre1=1\r\n[Names]\r\nFileNameMaskItem=5\r\n"
                                "[ScanerAlbPathMasks]\r\nMask0=%B - %A\r\nOdd=%B - %Y - %A\r\n"
                                "[TracksNames]\r\nFileMask0=%N. %T\r\n[GridColsVisible]\r\nPath=0\r\n");
    EXPECT_FALSE(s.scan.chbExtModeInfo);
    EXPECT_FALSE(s.scan.chbMix_Codec);
    EXPECT_TRUE(s.scan.chbGenre1);
    EXPECT_EQ(s.scan.rgFormatSize, SizeFormat::Bytes);
    EXPECT_EQ(s.scan.bitrateThreshold(), 96);
    // Every key of a mask section counts, in file order, whatever its name.
    EXPECT_EQ(s.scan.generatorMasks, (QStringList{QStringLiteral("%B - %A"), QStringLiteral("%B - %Y - %A")}));
    EXPECT_EQ(s.scan.cbGetAlbFromPath, QStringLiteral("%B - %Y - %A"));
    // A stored index outside the list selects nothing.
    EXPECT_EQ(s.scan.cbbTrkNameMasks, QString());
    EXPECT_FALSE(s.columns.chbPath);
}

TEST(MainSettings, CddbServerAndHelloAddress)
{
    EXPECT_EQ(load({}).cddb.serverUrl(), QStringLiteral("http://gnudb.gnudb.org:80"));
    EXPECT_EQ(load({}).cddb.email, QStringLiteral("kelvaro@localhost"));
    const CddbSettings stored = load("[CDDB]\r\nServer= cddb.example.org \r\nPort=8880\r\nEmail=me@example.org\r\n").cddb;
    EXPECT_EQ(stored.serverUrl(), QStringLiteral("http://cddb.example.org:8880"));
    EXPECT_EQ(stored.email, QStringLiteral("me@example.org"));
    // A port outside 1..65535 or an empty host keeps the default.
    EXPECT_EQ(load("[CDDB]\r\nServer=\r\nPort=70000\r\n").cddb.serverUrl(), QStringLiteral("http://gnudb.gnudb.org:80"));

    QTemporaryDir dir;
    IniFile ini(dir.filePath(QStringLiteral("Settings.ini")));
    stored.Save(ini);
    EXPECT_EQ(CddbSettings::Load(ini), stored);
}
