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
