/*
 * Decides the value, note text and column width of workbook cells for both writers. ExcelValueOf
 * trims blanks and tries a decimal number written with the given separator, then a 32-bit
 * hexadecimal integer. When neither gives a usable number, the untrimmed text becomes the value,
 * cut to the length limit. Column widths come from the widest line of each column, with capital
 * letters counted as 1.2 digit widths.
 */
#include "export/ExcelCells.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvaro {

namespace {

// The value the number reading gives for "not a number".
constexpr double NotANumberMark = -99999.0;

// Sheets cannot show more than this many characters of width.
constexpr double MaxColumnWidth = 255.0;
// Room for the cell margins on both sides, in characters.
constexpr double ColumnPadding = 1.5;
// Capital letters are noticeably wider than the digit the width unit is measured in.
constexpr double CapitalLetterWidth = 1.2;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text without the blanks around it.
QStringView withoutBlanks(QStringView text)
{
    // Only spaces are trimmed; a tab or line break around a number keeps it text.
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

// [sign] digits [separator digits] [(E|e) [sign] digits], at least one mantissa digit.
std::optional<double> parseFloat(QStringView text, QChar decimalSeparator)
{
    QString ascii;
    ascii.reserve(text.size());
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ascii.append(text[i++]);
    int mantissaDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++mantissaDigits)
        ascii.append(text[i]);
    if (i < text.size() && text[i] == decimalSeparator) {
        // With "," as the separator, "1,5" becomes "1.5".
        ascii.append(u'.');
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++mantissaDigits)
            ascii.append(text[i]);
    }
    // Digits after the separator count, so ",5" is a number, but a lone sign or separator is not.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ascii.append(u'e');
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ascii.append(text[i++]);
        int exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits)
            ascii.append(text[i]);
        // An exponent marker without digits, as in "1e" or "2E+", rejects the text.
        if (exponentDigits == 0)
            return std::nullopt;
    }
    // Anything left over, such as a second separator or "12abc", makes the text not a number.
    if (i != text.size())
        return std::nullopt;
    bool ok = false;
    const double value = ascii.toDouble(&ok);
    // An exponent too large for a double, e.g. "1e999", rejects the text instead of giving
    // infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// [sign] ("$" | "0x" | "0X") hex digits, within 32 bits.
std::optional<double> parseHexInteger(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.startsWith(u'$'))
        text = text.sliced(1);
    else if (text.startsWith(u"0x") || text.startsWith(u"0X"))
        text = text.sliced(2);
    else
        return std::nullopt;
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : text) {
        const int digit = isDigit(c) ? c.unicode() - u'0'
            : (c >= u'a' && c <= u'f') ? c.unicode() - u'a' + 10
            : (c >= u'A' && c <= u'F') ? c.unicode() - u'A' + 10
                                       : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
        // The check after each digit bounds the value to 32 bits; "$100000000" (nine hex digits)
        // fails. With "-" the value can go down to −4294967295.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return negative ? -double(value) : double(value);
}

QString cutToMaxLength(const QString& text)
{
    if (text.size() <= ExcelMaxTextLength)
        return text;
    qsizetype length = ExcelMaxTextLength;
    // When the last character to be kept is a high surrogate, one character less is kept (32766),
    // so that no pair is split.
    if (text[length - 1].isHighSurrogate())
        --length;
    return text.left(length);
}

double displayWidth(QStringView line)
{
    double width = 0.0;
    for (const QChar c : line)
        width += c.isUpper() ? CapitalLetterWidth : 1.0;
    return width;
}

double textWidth(const QString& text)
{
    double widest = 0.0;
    // An empty line has width 0, so only non-empty lines can widen the column.
    for (const QStringView line : QStringView(text).tokenize(u'\n'))
        widest = std::max(widest, displayWidth(line));
    return widest;
}

} // namespace

ExcelCellValue ExcelValueOf(const QString& text, QChar decimalSeparator)
{
    ExcelCellValue value;
    if (text.isEmpty())
        return value;
    const QStringView trimmed = withoutBlanks(text);
    std::optional<double> number = parseFloat(trimmed, decimalSeparator);
    // A float that reads as exactly −99999 is rejected here; the hex reading needs "$" or "0x", so
    // "-99999" ends up as text.
    if (!number || *number == NotANumberMark)
        number = parseHexInteger(trimmed);
    // The mark is checked again, so a hex text equal to −99999, such as "-$1869F", also stays
    // text.
    if (number && *number != NotANumberMark) {
        value.kind = ExcelCellValue::Kind::Number;
        value.number = *number;
        return value;
    }
    value.kind = ExcelCellValue::Kind::Text;
    // The text keeps its surrounding blanks.
    value.text = cutToMaxLength(text);
    return value;
}

QString ExcelNoteText(const QString& comment)
{
    QString text = comment;
    // CR LF pairs become plain LF.
    text.remove(u'\r');
    return cutToMaxLength(text);
}

std::vector<double> ExcelColumnWidths(const ExportGrid& grid)
{
    std::vector<double> widths(size_t(grid.columnCount()), 0.0);
    for (const std::vector<ExportCell>& row : grid.rows) {
        // Column 0 is skipped, and the bounds check ignores the extra cells of any row longer than
        // columnCount().
        for (size_t column = 1; column < row.size() && column < widths.size(); ++column)
            widths[column] = std::max(widths[column], textWidth(row[column].text));
    }
    for (size_t column = 1; column < widths.size(); ++column)
        widths[column] = std::min(MaxColumnWidth, widths[column] + ColumnPadding);
    return widths;
}

} // namespace kelvaro
