/*
 * Tests loading and saving the export window's settings through an IniFile, and the colour texts
 * they use. Load reads each key and falls back to the default when a key is missing or cannot be
 * parsed. A Save followed by a Load must give equal settings. ColorFromText and ColorText convert
 * between RGB and a colour name, a $00BBGGRR hex form or a decimal number.
 */
#include "settings/ColorText.h"
#include "settings/ExportSettings.h"

#include "io/IniFile.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Writes the exact bytes, CRLF endings included, then loads them through a fresh IniFile.
ExportSettings loadText(const QString& path, const QByteArray& text)
{
    test::writeFile(path, text);
    const IniFile ini(path);
    return ExportSettings::Load(ini);
}

} // namespace

TEST(ExportSettings, StoredKeysAreReadAndBadValuesGiveDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    // An empty file gives the default settings.
    EXPECT_EQ(loadText(path, {}), ExportSettings{});

    const ExportSettings s = loadText(path,
        "[fmExport]\r\nHeight=600\r\nWidth=x\r\n"
        "[ExportGridHeaders]\r\nColumn0=PATH\r\nColumn1=DISC ID\r\n"
        "[GridExpColsVisible]\r\nGenre=0\r\nUID=0\r\n"
        "[Export]\r\nExecute=0\r\nTitleText=Мои альбомы\r\nCaptionColor=clRed\r\nBGColor=$00FF8000\r\nHeadBGColor=clBtnFace\r\n"
        "TableBGColor=nonsense\r\nLines=3\r\nCaptionAlignLeft=0\r\nCaptionAlignCenter=0\r\nCaptionAlignRight=0\r\n"
        "HeadAlignCenter=0\r\nHeadAlignRight=1\r\nTableItalic=1\r\nMainData=7\r\nGenreData=1\r\nRegister=2\r\n"
        "Correct Roman=0\r\nLastPathToExport=/home/a/list.csv\r\nExpSettingsIDX=1\r\n"
        "[GridExpColsSizes]\r\nCol3=120\r\nCol4=-5\r\n");
    EXPECT_EQ(s.height, 600);
    // Width=x is not a number, so the default 750 is used.
    EXPECT_EQ(s.width, 750);
    EXPECT_EQ(s.columnOrder, DefaultExportColumnOrder()); // an incomplete stored order is not taken
    EXPECT_FALSE(s.columns.chbGenre);
    EXPECT_FALSE(s.columns.chbUID);
    EXPECT_TRUE(s.columns.chbPath);
    EXPECT_FALSE(s.execute);
    EXPECT_EQ(s.html.title, "Мои альбомы");
    EXPECT_EQ(s.html.captionColor, (ExportRgb{255, 0, 0}));
    // $00FF8000 reads as blue FF, green 80, red 00, which gives {0, 128, 255}.
    EXPECT_EQ(s.html.pageBackground, (ExportRgb{0, 128, 255}));
    // clBtnFace is a named colour and reads as light grey.
    EXPECT_EQ(s.html.headerBackground, (ExportRgb{240, 240, 240}));
    // An unreadable colour keeps the default white.
    EXPECT_EQ(s.html.cellBackground, (ExportRgb{255, 255, 255}));
    EXPECT_EQ(s.html.rules, HtmlRules::None);
    // All three caption alignment flags are 0, so no alignment is set.
    EXPECT_EQ(s.html.captionAlign, HtmlAlign::None);
    EXPECT_EQ(s.html.headerAlign, HtmlAlign::Right);
    // No cell alignment key is stored, so the default Center stays.
    EXPECT_EQ(s.html.cellAlign, HtmlAlign::Center);
    EXPECT_TRUE(s.html.cellItalic);
    EXPECT_EQ(s.mainData, MainDataSource::Combine);
    EXPECT_EQ(s.genreData, GenreSource::Tag1);
    EXPECT_EQ(s.caseMode, CaseMode::Upper);
    EXPECT_FALSE(s.correctRoman);
    EXPECT_EQ(s.lastPathToExport, "/home/a/list.csv");
    EXPECT_EQ(s.activeSettingsPage, 1);
    EXPECT_EQ(s.columnWidths[3], 120);
    // A negative stored width reads as -1, the value that means no stored width.
    EXPECT_EQ(s.columnWidths[4], -1);
}

TEST(ExportSettings, SavedSettingsReadBackTheSame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    ExportSettings s;
    s.height = 480;
    // A reversed export order is still valid and round-trips; Column0 then holds ***.
    std::reverse(s.columnOrder.begin(), s.columnOrder.end());
    s.columns.chbGenre = false;
    s.html.caption = "Новое";
    s.html.gridLineColor = {1, 2, 3};
    s.html.captionAlign = HtmlAlign::None;
    s.html.cellAlign = HtmlAlign::Left;
    s.html.compress = true;
    s.mainData = MainDataSource::Tag1;
    s.caseMode = CaseMode::Sentence;
    s.showPanel = s.showSettingsPanel = true;
    s.lastPathToExport = "/tmp/Result.xls";
    s.columnWidths[0] = 77;
    {
        IniFile ini(path);
        s.Save(ini);
        ASSERT_TRUE(ini.save());
    }
    const IniFile ini(path);
    EXPECT_EQ(ExportSettings::Load(ini), s);
    EXPECT_EQ(ini.readString("ExportGridHeaders", "Column0"), "***");
    // {1, 2, 3} is written as $00 followed by blue 03, green 02, red 01.
    EXPECT_EQ(ini.readString("Export", "BorderColor"), "$00030201");
    // A colour that has a name is written by name.
    EXPECT_EQ(ini.readString("Export", "CaptionColor"), "clBlack");
    EXPECT_EQ(ini.readString("Export", "Correct Roman"), "1");
}

TEST(ColorText, NamesAndHexFormsBothWays)
{
    EXPECT_EQ(ColorFromText("clWhite"), (ExportRgb{255, 255, 255}));
    // Name lookup ignores case.
    EXPECT_EQ(ColorFromText("clwindow"), (ExportRgb{255, 255, 255}));
    EXPECT_EQ(ColorFromText("$000000FF"), (ExportRgb{255, 0, 0}));
    // 16711680 is 0xFF0000, the blue byte in $00BBGGRR order.
    EXPECT_EQ(ColorFromText("16711680"), (ExportRgb{0, 0, 255}));
    // A word that is not a known name gives no colour.
    EXPECT_FALSE(ColorFromText("blue"));
    EXPECT_EQ(ColorText({128, 0, 0}), "clMaroon");
    // A colour without a name is written in hex: 86, 52, 18 become 56, 34, 12.
    EXPECT_EQ(ColorText({18, 52, 86}), "$00563412");
}
