#pragma once

#include <QString>
#include <QtGlobal>

namespace kelvaro {

// Durations are shown from whole seconds: fractions are cut off, never rounded, so a track of
// 59.99 s reads "0:59" exactly as a player counting seconds would show it. Negative or
// non-finite input counts as 0.

// M:SS with unlimited minutes ("62:05").
QString FormatMS(double seconds);
// HH:MM:SS, every part with at least two digits ("01:02:05", "100:00:00").
QString FormatHHMMSS(double seconds);
// H:MM:SS, hours without a leading zero ("1:02:05", "0:45:10").
QString FormatHMMSS(double seconds);

// A fixed-point number with `decimals` places and "," as the separator ("700,00").
QString FormatDecimalComma(int decimals, double value);

// The next whole number up: 700.01 gives 701, 700.0 gives 700. Meant for positive values.
qint64 RoundUp(double x);

// Removes the "яю" pairs (a UTF-16 byte-order mark FF FE that an editor stored as text and that
// reads back as these two letters in Windows-1251), turns tabs into blanks and trims blanks.
QString CleanTagText(const QString& text);

// The track number of a tag text such as "7", "07/12" or "2.05" (disc 2, track 5); 1..999,
// or 0 when no number in that range can be read.
int ParseTrackNumber(const QString& text);

// part × 100 / total rounded to the nearest whole percent, ties to even; 0 when total is 0.
int Percent(qint64 total, qint64 part);

// How album and disc durations are shown. The values are those stored under FormatTime.
enum class TimeFormat : int {
    HoursMinutesSeconds = 0, // "H:M:S"
    MinutesSeconds = 1,      // "M:S"
};

// The unit of album and disc sizes. The values are those stored under FormatSize.
enum class SizeFormat : int {
    Bytes = 0,
    Megabytes = 1,
};

// How megabytes are rounded. The values are those stored under RoundSizeEx.
enum class SizeRounding : int {
    Hundredths = 0, // "До сотых"
    Tenths = 1,     // "До десятых"
    WholeUp = 2,    // "До большего целого"
};

// The duration text of a whole album or disc; hoursLeadZero only matters for H:M:S.
QString FormatDurationText(double seconds, TimeFormat format, bool hoursLeadZero);

// The size text of a byte count: the plain byte count, or megabytes (bytes / 1024 / 1024)
// rounded as chosen.
QString FormatSizeText(qint64 bytes, SizeFormat format, SizeRounding rounding);

} // namespace kelvaro
