#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace kelvaro {

// The DATE column's patterns, by their index in the list of the option: "dd/mm/yy",
// "dd/mm/yyyy", "dd/mmm/yy", "dd/mmmm/yy", "dd/mmm/yyyy", "dd/mmmm/yyyy". "mmm" and "mmmm" are
// the locale's short and long month names and "/" its date separator; an unknown index counts
// as the first pattern.
QString FormatScanDate(const QDate& date, int formatIndex, const QLocale& locale = QLocale::system());

// Today's date as FormatScanDate writes it in the system locale. Every album row carries it,
// and each question to the system for the local date makes the C library read the time zone
// again under a lock all threads share: the text is made anew only when the clock has moved on
// by a second or the format changed.
QString FormatScanDateToday(int formatIndex);

} // namespace kelvaro
