/*
 * Checks the exact bytes of the CSV, text, HTML and RTF writers for small grids built with gridOf,
 * decoding with AnsiCodec where the output is Windows-1251. Each test calls one writer function
 * directly, so no file is written. The CSV, text and RTF outputs have one row more than the grid:
 * a blank row at the end, which the expected texts include. The HTML output has no such row.
 */
#include "ExportGridFixture.h"

#include "export/CsvWriter.h"
#include "export/DocWriter.h"
#include "export/HtmlWriter.h"
#include "export/TxtWriter.h"
#include "io/AnsiCodec.h"

#include <gtest/gtest.h>

using namespace kelvaro;
using test::gridOf;

// Fields with a quote, a comma, a line break or nothing are quoted, with inner quotes doubled: He
// said "hi" becomes "He said ""hi""". Fields starting with '-', '=' or '+' get a leading space
// instead of quotes. Every line ends with CR LF, the last one included.
TEST(CsvWriter, GuardsFormulasQuotesWhereNeededAndEndsEveryLine)
{
    const ExportGrid grid = gridOf({{"A", "B", "C"},
                                    {"-3 dB", "He said \"hi\"", ""},
                                    {"=1+2", "+7", "a,b"},
                                    {"a;b", "two\nlines", "Кино"}});
    const QByteArray comma = CsvBytes(grid, u',');
    EXPECT_EQ(AnsiCodec::decode(comma),
              "A,B,C\r\n"
              " -3 dB,\"He said \"\"hi\"\"\",\"\"\r\n"
              " =1+2, +7,\"a,b\"\r\n"
              "a;b,\"two\nlines\",Кино\r\n"
              "\"\",\"\",\"\"\r\n");
    EXPECT_TRUE(comma.contains("\xCA\xE8\xED\xEE")); // Windows-1251

    // Quoting follows the separator: with ';' the field "a,b" is written bare and "a;b" is quoted.
    const QString semicolon = AnsiCodec::decode(CsvBytes(grid, u';'));
    EXPECT_TRUE(semicolon.contains(" =1+2; +7;a,b\r\n"));
    EXPECT_TRUE(semicolon.contains("\"a;b\";"));
}

TEST(CsvWriter, ListSeparatorFollowsTheDecimalSeparatorAndForeignTextStaysWhole)
{
    EXPECT_EQ(ListSeparatorFor(u','), u';');
    EXPECT_EQ(ListSeparatorFor(u'.'), u',');
    // Kanji are not in Windows-1251: the file becomes UTF-8 with a byte order mark.
    const QByteArray bytes = CsvBytes(gridOf({{"A"}, {"日本"}}), u',');
    // In UTF-8 the blank trailing row is still written as a quoted empty field, after the BOM and
    // CR LF line ends.
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + QString("A\r\n日本\r\n\"\"\r\n").toUtf8());
}

TEST(TxtWriter, ColumnsAreAsWideAsTheirLongestTextPlusOne)
{
    const ExportGrid grid = gridOf({{"BITR. VALUE", "A"}, {"192", "first\r\nsecond line"}, {"1", "Кино"}});
    // The output ends with CR LF, so splitting on it gives one empty piece after the four rows.
    const QStringList lines = AnsiCodec::decode(TxtBytes(grid)).split("\r\n");
    ASSERT_EQ(lines.size(), 5); // four rows and what follows the last CR LF
    // "BITR. VALUE" makes the first column 12 wide; "first\r\nsecond line" is 18 characters,
    // all of which count though only "first" is written.
    EXPECT_EQ(lines[0], "BITR. VALUE " + QString("A").leftJustified(19));
    // Only the text before the line break is written, padded to the full column width.
    EXPECT_EQ(lines[1], "192         " + QString("first").leftJustified(19));
    EXPECT_EQ(lines[2], "1           " + QString("Кино").leftJustified(19));
    // The blank trailing row is all spaces, 31 wide, which is the sum of the two column widths.
    EXPECT_EQ(lines[3], QString(12 + 19, u' '));
    EXPECT_EQ(lines[4], "");
}

namespace {

// These are the lines before the title and after the HEAD line that every page shares whatever the
// options; the Content-Type meta is split over two lines.
const QString htmlHead = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                         "<HTML>\r\n";
const QString htmlMeta = "<meta http-equiv=\"Content-Language\" content=ru>\r\n"
                         "<meta http-equiv=\"Content-Type\" content=\"text/html;\r\n"
                         "CHARSET=WINDOWS-1251\">\r\n";

} // namespace

// Default options give the title "HTML - Report", the caption "Last Updates", white backgrounds,
// black text and lines, centered texts and RULES="ALL". The header row carries its background on
// its TR. Data rows carry none, because the cell background sits on the TABLE.
TEST(HtmlWriter, DefaultOptionsGiveTheTemplateLineForLine)
{
    const ExportGrid grid = gridOf({{"ARTIST", "UID"}, {"Кино", "u1"}});
    EXPECT_EQ(AnsiCodec::decode(HtmlBytes(grid, HtmlOptions{})),
              htmlHead + "<HEAD> <TITLE> HTML - Report </TITLE> </HEAD>\r\n" + htmlMeta +
                  "    <BODY BGCOLOR=\"FFFFFF\">\r\n"
                  "     <TABLE WIDTH=\"99%\" CELLPADDING=\"2\" BGCOLOR= \"FFFFFF\" BORDER=\"3\" BORDERCOLOR=\"000000\" ALIGN=\"CENTER\" CELLSPACING=\"1\" RULES=\"ALL\">\r\n"
                  "     <CAPTION ALIGN=\"TOP\"> <H3 ALIGN=\"CENTER\"><FONT COLOR=000000>Last Updates </FONT> </H3> </Caption>\r\n"
                  "       <TR BGCOLOR=\"FFFFFF\">\r\n"
                  "         <TH ALIGN=\"CENTER\"> <FONT COLOR=\"000000\"> <NOBR> ARTIST </NOBR> </TH>\r\n"
                  "         <TH ALIGN=\"CENTER\"> <FONT COLOR=\"000000\"> <NOBR> UID </NOBR> </TH>\r\n"
                  "       </TR>\r\n"
                  "       <TR>\r\n"
                  "        <TD ALIGN=\"CENTER\" > <FONT COLOR=\"000000\"> <NOBR> Кино </NOBR> </TD>\r\n"
                  "        <TD ALIGN=\"CENTER\" > <FONT COLOR=\"000000\"> <NOBR> u1 </NOBR> </TD>\r\n"
                  "       </TR>\r\n"
                  "     </TABLE>\r\n"
                  "    </BODY>\r\n"
                  "</HTML>\r\n");
}

// Each colour is written as six uppercase hex digits in red, green, blue order: {171, 205, 239}
// becomes ABCDEF and {1, 2, 3} becomes 010203. HtmlAlign::None drops the H3 alignment, while
// CAPTION keeps ALIGN="TOP". The italic and underline tags follow the order the template fixes
// separately for the caption, the header and the cells.
TEST(HtmlWriter, EveryOptionReachesItsPlace)
{
    HtmlOptions o;
    o.title = "My list";
    o.caption = "New";
    o.captionColor = {255, 0, 0};
    o.pageBackground = {0, 0, 128};
    o.headerBackground = {192, 192, 192};
    o.cellBackground = {255, 251, 240};
    o.headerTextColor = {0, 128, 0};
    o.cellTextColor = {1, 2, 3};
    o.gridLineColor = {171, 205, 239};
    o.rules = HtmlRules::None;
    o.compress = true;
    o.captionAlign = HtmlAlign::None;
    o.headerAlign = HtmlAlign::Left;
    o.cellAlign = HtmlAlign::Right;
    o.captionItalic = o.captionUnderline = true;
    o.headerItalic = o.headerUnderline = true;
    o.cellUnderline = true;
    const ExportGrid grid = gridOf({{"A"}, {"x"}, {"y"}});
    EXPECT_EQ(AnsiCodec::decode(HtmlBytes(grid, o)),
              htmlHead + "<HEAD> <TITLE> My list </TITLE> </HEAD>\r\n" + htmlMeta +
                  "    <BODY BGCOLOR=\"000080\">\r\n"
                  "     <TABLE WIDTH=\"99%\" CELLPADDING=\"2\" BGCOLOR= \"FFFBF0\" BORDER=\"3\" BORDERCOLOR=\"ABCDEF\" ALIGN=\"CENTER\" CELLSPACING=\"1\" RULES=\"NONE\">\r\n"
                  "     <CAPTION ALIGN=\"TOP\"> <H3 ><FONT COLOR=FF0000><I> <U>New</U> </I> </FONT> </H3> </Caption>\r\n"
                  "       <TR BGCOLOR=\"C0C0C0\">\r\n"
                  "         <TH ALIGN=\"LEFT\"> <FONT COLOR=\"008000\"><U> <I>A</U> </I></TH>\r\n"
                  "       </TR>\r\n"
                  "       <TR>\r\n"
                  "        <TD ALIGN=\"RIGHT\" > <FONT COLOR=\"010203\"><U>x</U></TD>\r\n"
                  "       </TR>\r\n"
                  "       <TR>\r\n"
                  "        <TD ALIGN=\"RIGHT\" > <FONT COLOR=\"010203\"><U>y</U></TD>\r\n"
                  "       </TR>\r\n"
                  "     </TABLE>\r\n"
                  "    </BODY>\r\n"
                  "</HTML>\r\n");

    // These are the rule values the first page did not use, each checked for its attribute text.
    const struct {
        HtmlRules rules;
        const char* value;
    } rules[] = {{HtmlRules::All, "RULES=\"ALL\""}, {HtmlRules::Cols, "RULES=\"COLS\""}, {HtmlRules::Rows, "RULES=\"ROWS\""}};
    for (const auto& r : rules) {
        o.rules = r.rules;
        EXPECT_TRUE(HtmlBytes(grid, o).contains(r.value)) << r.value;
    }
    // Italic and underline are independent: with only one of them on, a header or cell gets just
    // that tag.
    o.headerItalic = false;
    o.cellUnderline = false;
    o.cellItalic = true;
    const QByteArray page = HtmlBytes(grid, o);
    EXPECT_TRUE(page.contains("\"008000\"><U>A</U></TH>"));
    EXPECT_TRUE(page.contains("\"010203\"><I>x</I></TD>"));
}

// Escaping covers the title and caption as well as the cells, and quotes become &quot;. Characters
// missing from Windows-1251 become decimal references, one per code point: 日 is &#26085;, and 😀,
// two UTF-16 units, is the single &#128512;. Cyrillic stays as it is.
TEST(HtmlWriter, TextsAreEscapedAndCharactersOutsideTheCodePageAreReferences)
{
    HtmlOptions o;
    o.title = "<b>Mine</b>";
    o.caption = "Tom & \"Jerry\"";
    const ExportGrid grid = gridOf({{"A"}, {"<script>alert(1)</script>"}, {"日本 😀 Кино"}});
    const QString page = AnsiCodec::decode(HtmlBytes(grid, o));
    EXPECT_FALSE(page.contains("<script>"));
    EXPECT_TRUE(page.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_TRUE(page.contains("<TITLE> &lt;b&gt;Mine&lt;/b&gt; </TITLE>"));
    EXPECT_TRUE(page.contains(">Tom &amp; &quot;Jerry&quot; </FONT>"));
    EXPECT_TRUE(page.contains("&#26085;&#26412; &#128512; Кино"));
}

TEST(DocWriter, EscapesRtfAndWritesOneTableRowPerGridRow)
{
    const ExportGrid grid = gridOf({{"A", "B"}, {"{x}\\y", "Кино\nline"}});
    const QByteArray rtf = DocBytes(grid);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
    EXPECT_EQ(rtf.count("\\row"), 3);
    EXPECT_EQ(rtf.count("\\cell\r\n"), 6);
    EXPECT_TRUE(rtf.contains("\\{x\\}\\\\y\\cell"));
    EXPECT_TRUE(rtf.contains("\\u1050?\\u1080?\\u1085?\\u1086?\\line line\\cell"));
}
