/*
 * Checks the formatting of durations, decimal-comma numbers, sizes and percentages, the cleaning
 * of tag text, and the reading of track numbers. FormatDurationText and FormatSizeText are
 * expected to give the same texts as FormatHHMMSS, FormatHMMSS, FormatMS and FormatDecimalComma
 * for the same values.
 */
#include "names/ValueFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro {
namespace {

TEST(ValueFormat, DurationsCutFractionsAndGrowBeyondTheirWidth)
{
    struct Case {
        double seconds;
        const char* ms;
        const char* hhmmss;
        const char* hmmss;
    };
    // Fractions are cut, not rounded: 3725.7 s is 1 h 2 min 5.7 s, giving "01:02:05", and its 62
    // whole minutes give "62:05". Negative input prints as zero, and the leading field widens as
    // needed, so 36000 s gives "600:00".
    const std::vector<Case> cases = {
        {0, "0:00", "00:00:00", "0:00:00"},
        {59.99, "0:59", "00:00:59", "0:00:59"},
        {60, "1:00", "00:01:00", "0:01:00"},
        {2710, "45:10", "00:45:10", "0:45:10"},
        {3599, "59:59", "00:59:59", "0:59:59"},
        {3725.7, "62:05", "01:02:05", "1:02:05"},
        {36000, "600:00", "10:00:00", "10:00:00"},
        {360000, "6000:00", "100:00:00", "100:00:00"},
        {-5, "0:00", "00:00:00", "0:00:00"},
        {1e30, "150000000000000000:00", "2500000000000000:00:00", "2500000000000000:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FormatMS(c.seconds), QString::fromLatin1(c.ms));
        EXPECT_EQ(FormatHHMMSS(c.seconds), QString::fromLatin1(c.hhmmss));
        EXPECT_EQ(FormatHMMSS(c.seconds), QString::fromLatin1(c.hmmss));
    }
}

TEST(ValueFormat, DecimalCommaRoundsToFourPlacesThenToTheDecimalsAsked)
{
    struct Case {
        int decimals;
        double value;
        const char* text;
    };
    // 734003200 bytes are exactly 700 MiB. Halves round away from zero, so 0.005 gives "0,01". A
    // negative value that rounds to zero prints without a minus sign.
    const std::vector<Case> cases = {
        {2, 734003200.0 / 1024 / 1024, "700,00"},
        {1, 734003200.0 / 1024 / 1024, "700,0"},
        {2, 0.004, "0,00"},
        {2, 1.5, "1,50"},
        {2, 0.005, "0,01"},
        // 1.005 is stored just below itself; the text still rounds its decimal digits.
        {2, 1.005, "1,01"},
        // 0.04996 is 0.0500 at four places, which then reaches 0.1.
        {1, 0.04996, "0,1"},
        {1, 12345.94, "12345,9"},
        {2, -1.5, "-1,50"},
        {2, -0.001, "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatDecimalComma(c.decimals, c.value), QString::fromLatin1(c.text));
    }
}

TEST(ValueFormat, RoundUpAddsOneForAnyFraction)
{
    // 700.01 has a fraction, so it gives 701; whole values stay as they are.
    EXPECT_EQ(RoundUp(700.01), 701);
    EXPECT_EQ(RoundUp(700.0), 700);
    EXPECT_EQ(RoundUp(0.2), 1);
    EXPECT_EQ(RoundUp(0.0), 0);
}

TEST(ValueFormat, CleanTagTextDropsByteOrderMarkLettersTabsAndOuterBlanks)
{
    EXPECT_EQ(CleanTagText(QStringLiteral(u"яю Title\t")), QStringLiteral("Title"));
    // Inner tabs become spaces and the letter pair is dropped wherever it stands. Only the pair in
    // the order "яю" is removed, so "юя" stays.
    EXPECT_EQ(CleanTagText(QStringLiteral(u"\tA\tBяюC ")), QStringLiteral("A BC"));
    EXPECT_EQ(CleanTagText(QStringLiteral(u"юя")), QStringLiteral(u"юя"));
}

TEST(ValueFormat, ParseTrackNumberReadsTheNumberOrAPartOfIt)
{
    struct Case {
        const char16_t* text;
        int number;
    };
    // The number is read before a "/", or else after a "."; outer blanks, tabs and the letter pair
    // are ignored ("яю4" gives 4). A value outside 1 to 999, a sign, a second "." or an empty part
    // gives 0.
    const std::vector<Case> cases = {
        {u"7", 7},
        {u"07/12", 7},
        {u"2.05", 5},
        {u" 3 ", 3},
        {u"\t4\t", 4},
        {u"яю4", 4},
        {u"3/", 3},
        {u".5", 5},
        {u"3 / 12", 3},
        {u"999", 999},
        {u"Track 3", 0},
        {u"1000", 0},
        {u"99999999999999999999", 0},
        {u"0", 0},
        {u"-3", 0},
        {u"", 0},
        {u"/12", 0},
        {u"1.2.3", 0},
        // With a "/" present the "." rule is not tried.
        {u"1.2/3", 0},
        // Only ASCII digits count once the text is 8-bit.
        {u"\uFF14", 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ParseTrackNumber(text), c.number);
    }
}

TEST(ValueFormat, PercentRoundsHalvesToEven)
{
    struct Case {
        qint64 total;
        qint64 part;
        int percent;
    };
    // 1/8 is 12.5 % and gives 12, 3/8 is 37.5 % and gives 38, and 1/200 is 0.5 % and gives 0. A
    // total of 0 gives 0.
    const std::vector<Case> cases = {
        {3, 1, 33}, {3, 2, 67}, {8, 1, 12}, {8, 3, 38}, {200, 1, 0}, {200, 3, 2}, {5, 5, 100}, {0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << "/" << c.total);
        EXPECT_EQ(Percent(c.total, c.part), c.percent);
    }
}

TEST(ValueFormat, DurationTextFollowsTimeFormatAndLeadZero)
{
    // With MinutesSeconds the hours fold into 62 minutes, as FormatMS does.
    EXPECT_EQ(FormatDurationText(3725.7, TimeFormat::HoursMinutesSeconds, true), QStringLiteral("01:02:05"));
    EXPECT_EQ(FormatDurationText(3725.7, TimeFormat::HoursMinutesSeconds, false), QStringLiteral("1:02:05"));
    EXPECT_EQ(FormatDurationText(3725.7, TimeFormat::MinutesSeconds, true), QStringLiteral("62:05"));
}

TEST(ValueFormat, SizeTextFollowsUnitAndRounding)
{
    struct Case {
        qint64 bytes;
        SizeFormat format;
        SizeRounding rounding;
        const char* text;
    };
    // Bytes ignores the rounding. A megabyte is 1048576 bytes, so 1572864 bytes give "1,50", and
    // one byte over 700 MiB rounds up to "701".
    const std::vector<Case> cases = {
        {734003200, SizeFormat::Bytes, SizeRounding::Tenths, "734003200"},
        {734003200, SizeFormat::Megabytes, SizeRounding::Hundredths, "700,00"},
        {734003200, SizeFormat::Megabytes, SizeRounding::Tenths, "700,0"},
        {734003200, SizeFormat::Megabytes, SizeRounding::WholeUp, "700"},
        {734003201, SizeFormat::Megabytes, SizeRounding::WholeUp, "701"},
        {1572864, SizeFormat::Megabytes, SizeRounding::Hundredths, "1,50"},
        {0, SizeFormat::Megabytes, SizeRounding::Hundredths, "0,00"},
        {0, SizeFormat::Megabytes, SizeRounding::WholeUp, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " " << int(c.format) << " " << int(c.rounding));
        EXPECT_EQ(FormatSizeText(c.bytes, c.format, c.rounding), QString::fromLatin1(c.text));
    }
}

} // namespace
} // namespace kelvaro
