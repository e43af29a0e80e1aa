/*
 * Builds the scan date as day, separator, month and year, taking the month form and year length
 * from a six-entry pattern table and the separator from the locale's short date format.
 * FormatScanDateToday keeps one formatted text per thread with the second and format index it was
 * made for, so calls within the same second and format reuse it.
 */
#include "names/DateFormat.h"

namespace kelvaro {

namespace {

// The locale's date separator: the first character of its short date format that is not part
// of a field ("dd.MM.yyyy" gives ".").
QString dateSeparator(const QLocale& locale)
{
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (!c.isLetter() && c != u'\'' && !c.isSpace())
            return QString(c);
    }
    // A short format with no such character falls back to "/".
    return QStringLiteral("/");
}

} // namespace

QString FormatScanDate(const QDate& date, int formatIndex, const QLocale& locale)
{
    enum Month { TwoDigits, Short, Long };
    static const struct {
        Month month;
        bool longYear;
    } patterns[] = {
        {TwoDigits, false}, {TwoDigits, true}, {Short, false}, {Long, false}, {Short, true}, {Long, true},
    };
    // Any index outside 0 to 5 takes the first pattern: two-digit month, two-digit year.
    const auto& p = patterns[formatIndex >= 0 && formatIndex < 6 ? formatIndex : 0];

    QString month;
    switch (p.month) {
    case TwoDigits: month = QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')); break;
    case Short: month = locale.standaloneMonthName(date.month(), QLocale::ShortFormat); break;
    case Long: month = locale.standaloneMonthName(date.month(), QLocale::LongFormat); break;
    }
    // The short year is the year modulo 100, zero-padded: 2007 gives "07", 1999 gives "99".
    const QString year = p.longYear ? QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))
                                    : QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
    const QString sep = dateSeparator(locale);
    return QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')) + sep + month + sep + year;
}

QString FormatScanDateToday(int formatIndex)
{
    struct Today {
        qint64 second = -1;
        int format = -1;
        QString text;
    };
    thread_local Today today;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // A new second or another format index rebuilds the text from the system locale.
    if (now != today.second || formatIndex != today.format)
        today = {now, formatIndex, FormatScanDate(QDate::currentDate(), formatIndex)};
    return today.text;
}

} // namespace kelvaro
