/*
 * Checks the cell helpers used for Excel export: how a text becomes a number, text or blank value,
 * how long texts and notes are cut, how column widths are sized, and how a colour maps to a
 * palette index. Each helper is a free function fed with literals or a small ExportGrid, so the
 * tests run without writing a workbook.
 */
#include "export/ExcelCells.h"
#include "export/xls/XlsPalette.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kelvaro {

using namespace Qt::StringLiterals;
namespace {

using Kind = ExcelCellValue::Kind;

TEST(ExcelCells, ValueOfTextFollowsTheNumberRules)
{
    // separator is the decimal separator the text is read with. number is checked only for Number
    // cases, and Text cases must keep the input exactly.
    struct Case {
        const char* text;
        char16_t separator;
        Kind kind;
        double number;
    };
    // Only the given separator acts as the decimal point. Leading zeros, outer spaces, a sign and
    // an exponent are accepted, so "+2,25E2" is 2.25 × 100 = 225. "$" or "0x" starts hexadecimal
    // up to FFFFFFFF. An empty or out-of-range exponent, an inner space, a second separator or a
    // bad hex digit leaves the value as text. "-$1869F" is -99999 in hexadecimal, so it also hits
    // the failure mark.
    const Case cases[] = {
        {"1,5", u',', Kind::Number, 1.5},
        {"1,5", u'.', Kind::Text, 0},
        {"1.5", u',', Kind::Text, 0},
        {"1.5", u'.', Kind::Number, 1.5},
        {"08", u',', Kind::Number, 8},
        {"1998", u',', Kind::Number, 1998},
        {" -3 ", u',', Kind::Number, -3},
        {"+2,25E2", u',', Kind::Number, 225},
        {",5", u',', Kind::Number, 0.5},
        {"1e", u'.', Kind::Text, 0},
        {"1 234", u',', Kind::Text, 0},
        {"1,5,0", u',', Kind::Text, 0},
        {"1e999", u'.', Kind::Text, 0},
        {"$1F", u',', Kind::Number, 31},
        {"0x1f", u',', Kind::Number, 31},
        {"-$10", u',', Kind::Number, -16},
        {"$FFFFFFFF", u',', Kind::Number, 4294967295.0},
        {"$100000000", u',', Kind::Text, 0},
        {"$", u',', Kind::Text, 0},
        {"$1G", u',', Kind::Text, 0},
        // -99999 is the failure mark of the number reading, so it never becomes a number.
        {"-99999", u',', Kind::Text, 0},
        {"-99999,0", u',', Kind::Text, 0},
        {"-$1869F", u',', Kind::Text, 0},
        {"-99998", u',', Kind::Number, -99998},
        {"-3 dB", u',', Kind::Text, 0},
        {"", u',', Kind::Blank, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const ExcelCellValue value = ExcelValueOf(text, QChar(c.separator));
        // Labels each failure with its input and separator.
        SCOPED_TRACE(std::string(c.text) + " with " + char(c.separator));
        EXPECT_EQ(value.kind, c.kind);
        if (c.kind == Kind::Number) {
            EXPECT_DOUBLE_EQ(value.number, c.number);
        } else if (c.kind == Kind::Text) {
            // A text value keeps the input unchanged, outer spaces included, as "-3 dB" shows.
            EXPECT_EQ(value.text, text);
        }
    }
}

TEST(ExcelCells, OverlongTextsAreCutWithoutSplittingACharacter)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5"); // two UTF-16 units
    // The surrogate pair starts at index ExcelMaxTextLength - 1, so a cut at the limit would split
    // it. The whole pair and the tail are dropped instead, leaving one unit below the limit.
    const QString text = QString(ExcelMaxTextLength - 1, u'a') + emoji + u"tail"_s;
    EXPECT_EQ(ExcelValueOf(text, u',').text, QString(ExcelMaxTextLength - 1, u'a'));
    // The carriage return is removed first, then the remaining "x", line feed and
    // ExcelMaxTextLength b's are cut to exactly the limit.
    EXPECT_EQ(ExcelNoteText(u"x\r\n"_s + QString(ExcelMaxTextLength, u'b')).size(), ExcelMaxTextLength);
}

TEST(ExcelCells, NoteTextLosesCarriageReturnsOnly)
{
    EXPECT_EQ(ExcelNoteText(u"1. Intro\r\n2. Outro\r\n"_s), u"1. Intro\n2. Outro\n"_s);
    // A lone carriage return leaves an empty note.
    EXPECT_EQ(ExcelNoteText(u"\r"_s), QString());
}

TEST(ExcelCells, ColumnWidthsFitTheLongestLineExceptTheFirstColumn)
{
    ExportGrid grid;
    for (const QStringList& texts : {QStringList{u"ARTIST"_s, u"BITR. VALUE"_s, u"ALBUM"_s},
                                     QStringList{u"A very long artist name"_s, u"320"_s, u"short\nA much longer second line"_s},
                                     QStringList{{}, {}, {}}}) {
        // Each row is sized to three cells before its texts are filled in. The third row stays all
        // empty, like a trailing row.
        std::vector<ExportCell>& row = grid.rows.emplace_back(size_t(texts.size()));
        for (qsizetype column = 0; column < texts.size(); ++column)
            row[size_t(column)].text = texts[column];
    }
    const std::vector<double> widths = ExcelColumnWidths(grid);
    ASSERT_EQ(widths.size(), 3u);
    // The first column gets width 0 even though it holds the longest text here, at 23 characters.
    EXPECT_EQ(widths[0], 0.0);
    // The width is more than the 11 characters of "BITR. VALUE" but under 20.
    EXPECT_GT(widths[1], QStringLiteral("BITR. VALUE").size());
    EXPECT_LT(widths[1], 20.0);
    // For a multi-line cell the longest line counts, 25 characters here, not the whole text.
    EXPECT_GT(widths[2], QStringLiteral("A much longer second line").size());
    EXPECT_LT(widths[2], 30.0);
}

TEST(ExcelCells, PaletteIndexIsTheNearestColourAndTheLowerIndexOnATie)
{
    struct Case {
        ExportRgb colour;
        int index;
    };
    const Case cases[] = {
        {{255, 255, 255}, 9},  // white
        {{255, 255, 0}, 13},   // yellow, also at 34: the lower index wins
        {{250, 250, 10}, 13},
        {{255, 0, 0}, 10},
        {{0, 0, 0}, 8},
        {{250, 128, 114}, 29}, // salmon: nearest is (255, 128, 128)
        {{160, 160, 160}, 55}, // between grey 128 and 150: (150, 150, 150)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XlsNearestPaletteIndex(c.colour), c.index) << c.colour.red << "," << c.colour.green << "," << c.colour.blue;
    }
    // XlsPaletteColour gives back the colour stored at index 13.
    EXPECT_EQ(XlsPaletteColour(13), (ExportRgb{255, 255, 0}));
}

} // namespace
} // namespace kelvaro
