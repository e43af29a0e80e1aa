#include "names/DateFormat.h"

#include <gtest/gtest.h>

using namespace kelvaro;

TEST(DateFormat, EveryPatternWithTheLocalesSeparatorAndMonthNames)
{
    const QDate date(2009, 1, 5);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(FormatScanDate(date, 0, russian), QStringLiteral("05.01.09"));
    EXPECT_EQ(FormatScanDate(date, 1, russian), QStringLiteral("05.01.2009"));
    EXPECT_EQ(FormatScanDate(date, 3, russian), QStringLiteral("05.январь.09"));
    EXPECT_EQ(FormatScanDate(date, 0, english), QStringLiteral("05/01/09"));
    EXPECT_EQ(FormatScanDate(date, 2, english), QStringLiteral("05/Jan/09"));
    EXPECT_EQ(FormatScanDate(date, 5, english), QStringLiteral("05/January/2009"));
    EXPECT_EQ(FormatScanDate(date, 42, english), QStringLiteral("05/01/09"));
}

// The text kept between rows follows the format asked for, in whatever order.
TEST(DateFormat, TodayInEveryFormatInAnyOrder)
{
    for (const int format : {0, 3, 1, 5, 3, 2, 4, 0}) {
        // A second may pass between the two, and at midnight the date with it: then ask again.
        QString today = FormatScanDateToday(format);
        QString expected = FormatScanDate(QDate::currentDate(), format);
        if (today != expected) {
            today = FormatScanDateToday(format);
            expected = FormatScanDate(QDate::currentDate(), format);
        }
        EXPECT_EQ(today, expected) << format;
    }
}
