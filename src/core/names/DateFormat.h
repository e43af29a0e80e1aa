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

} // namespace kelvaro
