#include "names/ValueFormat.h"

#include "io/AnsiCodec.h"
#include "readers/ReaderText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kelvaro {

namespace {

// Far beyond any real duration or size, yet safely inside qint64 when converted.
constexpr double WholeNumberCap = 9.0e18;

qint64 wholeSeconds(double seconds)
{
    if (!(seconds >= 0.0)) // negative or NaN
        return 0;
    return seconds >= WholeNumberCap ? qint64(WholeNumberCap) : qint64(seconds);
}

// A length as a clock shows it: the seconds in two digits after the minutes, in two digits after
// the hours ("H:MM:SS", the hours in two digits at least when asked) or whole ("M:SS"). Digits are
// written into one buffer from the right: every track's length goes through here.
QString clockText(double seconds, bool withHours, bool hoursLeadZero)
{
    const qint64 whole = wholeSeconds(seconds);
    char16_t text[32];
    char16_t* const end = text + std::size(text);
    char16_t* at = end;
    auto put = [&at](qint64 n, int leastDigits) {
        const char16_t* const least = at - leastDigits;
        do {
            *--at = char16_t(u'0' + n % 10);
            n /= 10;
        } while (n > 0 || at > least);
    };
    put(whole % 60, 2);
    *--at = u':';
    if (withHours) {
        put(whole / 60 % 60, 2);
        *--at = u':';
        put(whole / 3600, hoursLeadZero ? 2 : 1);
    } else {
        put(whole / 60, 1);
    }
    return QString(reinterpret_cast<const QChar*>(at), end - at);
}

qint64 powerOfTen(int exponent)
{
    qint64 p = 1;
    while (exponent-- > 0)
        p *= 10;
    return p;
}

// A whole decimal number with an optional sign and nothing else around it. Long digit runs
// saturate instead of overflowing; they are out of the track range either way.
std::optional<qint64> readWholeNumber(QByteArrayView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value < 1'000'000'000 ? value * 10 + (c - '0') : value;
    }
    return negative ? -value : value;
}

} // namespace

QString FormatMS(double seconds)
{
    return clockText(seconds, false, false);
}

QString FormatHHMMSS(double seconds)
{
    return clockText(seconds, true, true);
}

QString FormatHMMSS(double seconds)
{
    return clockText(seconds, true, false);
}

QString FormatDecimalComma(int decimals, double value)
{
    decimals = qMax(decimals, 0);
    // First to four places, ties to even (the default floating-point rounding mode), which
    // drops the binary noise of values such as bytes / 1024 / 1024.
    const double tenThousandths = std::nearbyint(value * 10000.0);
    if (decimals > 4 || !(std::fabs(tenThousandths) < 9007199254740992.0)) // beyond 2^53
        return QString::number(tenThousandths / 10000.0, 'f', decimals).replace(u'.', u',');

    // Then to the requested places on those decimal digits, halves away from zero, so the
    // text does not depend on how the four-place value happens to be stored in binary.
    const qint64 scaled = qint64(tenThousandths);
    const qint64 divisor = powerOfTen(4 - decimals);
    qint64 magnitude = qAbs(scaled) / divisor;
    if (2 * (qAbs(scaled) % divisor) >= divisor)
        ++magnitude;

    const qint64 unit = powerOfTen(decimals);
    QString text = (scaled < 0 && magnitude != 0) ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / unit);
    if (decimals > 0)
        text += u',' + QString::number(magnitude % unit).rightJustified(decimals, u'0');
    return text;
}

qint64 RoundUp(double x)
{
    if (std::isnan(x))
        return 0;
    return qint64(std::clamp(std::ceil(x), -WholeNumberCap, WholeNumberCap));
}

QString CleanTagText(const QString& text)
{
    QString clean = text;
    clean.remove(QStringLiteral(u"яю"));
    clean.replace(u'\t', u' ');
    qsizetype begin = 0;
    qsizetype end = clean.size();
    while (begin < end && clean.at(begin) == u' ')
        ++begin;
    while (end > begin && clean.at(end - 1) == u' ')
        --end;
    return clean.sliced(begin, end - begin);
}

int ParseTrackNumber(const QString& text)
{
    // Tag texts reach this point in the ANSI code page, so the number is read from 8-bit text.
    const QByteArray t = TrimControlAndBlank(AnsiCodec::encode(CleanTagText(text)));

    std::optional<qint64> number = readWholeNumber(t);
    if (!number) {
        // "07/12" is track 7 of 12; "2.05" is track 5 of disc 2. The part kept is trimmed
        // like the whole text, so "3 / 12" reads as 3 just as " 3 " does.
        std::optional<QByteArrayView> part;
        if (const qsizetype slash = t.indexOf('/'); slash >= 0)
            part = QByteArrayView(t).first(slash);
        else if (const qsizetype dot = t.indexOf('.'); dot >= 0)
            part = QByteArrayView(t).sliced(dot + 1);
        if (part)
            number = readWholeNumber(TrimControlAndBlank(*part));
    }
    return number && *number >= 1 && *number <= 999 ? int(*number) : 0;
}

int Percent(qint64 total, qint64 part)
{
    if (total == 0)
        return 0;
    const double percent = std::nearbyint(double(part) * 100.0 / double(total));
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return int(std::clamp(percent, lowest, highest));
}

QString FormatDurationText(double seconds, TimeFormat format, bool hoursLeadZero)
{
    if (format == TimeFormat::MinutesSeconds)
        return FormatMS(seconds);
    return hoursLeadZero ? FormatHHMMSS(seconds) : FormatHMMSS(seconds);
}

QString FormatSizeText(qint64 bytes, SizeFormat format, SizeRounding rounding)
{
    if (format != SizeFormat::Megabytes)
        return QString::number(bytes);
    const double megabytes = double(bytes) / 1024.0 / 1024.0;
    switch (rounding) {
    case SizeRounding::Tenths:
        return FormatDecimalComma(1, megabytes);
    case SizeRounding::WholeUp:
        return QString::number(RoundUp(megabytes));
    case SizeRounding::Hundredths:
        break;
    }
    return FormatDecimalComma(2, megabytes);
}

} // namespace kelvaro
