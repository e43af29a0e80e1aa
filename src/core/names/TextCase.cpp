#include "names/TextCase.h"

#include "io/Regex.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kelvaro {

namespace {

// Where two runs of units first differ (n when they do not), four units at a time: the lowest
// differing bit of the two words falls in the first differing unit.
static_assert(std::endian::native == std::endian::little);
qsizetype firstDifference(const QChar* a, const QChar* b, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 x = 0;
        quint64 y = 0;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y)
            return i + std::countr_zero(x ^ y) / 16;
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// QString::toLower lowers each unit on its own but for the halves of surrogate pairs and U+0130,
// which lowers to two characters.
bool lowersAlone(char16_t c)
{
    return !QChar::isSurrogate(c) && c != 0x130;
}

// One such unit lowered: ASCII and the Russian alphabet (as common in these names as ASCII:
// Ѐ-Џ and А-Я lower by a fixed step, а-џ are lower case) inline, the rest by QChar.
char16_t lowerUnit(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    if (c >= 0x400 && c < 0x460)
        return c < 0x410 ? char16_t(c + 0x50) : (c < 0x430 ? char16_t(c + 0x20) : c);
    return char16_t(QChar::toLower(char32_t(c)));
}

} // namespace

int CompareCaseless(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    // Paths share long beginnings, and equal units fold equally: the comparison starts where
    // the texts differ, or at the high half of a pair whose low halves differ.
    qsizetype start = firstDifference(a.data(), b.data(), common);
    if (start > 0 && start < common && QChar::isHighSurrogate(a[start - 1].unicode()))
        --start;
    for (qsizetype i = start; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        int foldedX = x;
        int foldedY = y;
        if (x < 0x80 && y < 0x80) {
            foldedX = x >= u'A' && x <= u'Z' ? x + 32 : x;
            foldedY = y >= u'A' && y <= u'Z' ? y + 32 : y;
        } else if (QChar::isSurrogate(x) || QChar::isSurrogate(y)) {
            // A pair folds as one character. Everything before lies outside surrogate pairs,
            // so Qt's reading starts cleanly here.
            return QtPrivate::compareStrings(a.sliced(i), b.sliced(i), Qt::CaseInsensitive);
        } else if (x != y) {
            foldedX = int(QChar::toCaseFolded(char32_t(x)));
            foldedY = int(QChar::toCaseFolded(char32_t(y)));
        }
        if (foldedX != foldedY)
            return foldedX - foldedY;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QString LowerCase(const QString& text)
{
    qsizetype first = 0;
    for (; first < text.size(); ++first) {
        const char16_t c = text[first].unicode();
        if (!lowersAlone(c))
            return text.toLower();
        if (lowerUnit(c) != c)
            break;
    }
    if (first == text.size())
        return text;
    QString lower = text;
    char16_t* units = reinterpret_cast<char16_t*>(lower.data());
    for (qsizetype i = first; i < lower.size(); ++i) {
        if (!lowersAlone(units[i]))
            return text.toLower();
        units[i] = lowerUnit(units[i]);
    }
    return lower;
}

bool EqualsLowerCase(QStringView text, QLatin1StringView lower)
{
    // What does not lower alone lowers to characters beyond Latin-1 (a combining dot, or letters
    // beyond the BMP), so it never matches.
    return text.size() == lower.size() && std::equal(text.begin(), text.end(), lower.begin(), [](QChar c, char l) {
               return lowersAlone(c.unicode()) && lowerUnit(c.unicode()) == char16_t(uchar(l));
           });
}

namespace {

bool isTitleSeparator(QChar c)
{
    return QStringView(u" _;.,1234567890[]{}()-\\/").contains(c);
}

// Roman numerals up to the thousands, plus the trailing forms "xii", "iix" and the like that
// track and disc titles use. "\b" knows only ASCII letters, digits and "_" as word characters,
// and "(?i)" folds ASCII letters only. Greedy, so a numeral is taken whole.
//
// Every part is optional, so at the start of a word such as "cd" or "xl" the engine would settle
// for the empty match (its first alternative can shrink to nothing) before it tries "C[DM]" or
// "X[LC]", and the numeral would never be seen. "(*NOTEMPTY)" makes it look on for a real one.
constexpr QStringView RomanNumeralPattern =
    uR"((*NOTEMPTY)\b(?i)M*(D?C{0,3}|C[DM])(L?X{0,3}|X[LC])(V?I{0,3}|I[VX])(X{0,3}I{0,3}|I?|V?|X?)\b)";

} // namespace

QString TrimChars(const QString& text, const QString& set)
{
    if (set.isEmpty())
        return text;
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] <= u' ')
        ++begin;
    while (end > begin && text[end - 1] <= u' ')
        --end;
    while (begin < end && set.contains(text[begin], Qt::CaseInsensitive))
        ++begin;
    while (end > begin && set.contains(text[end - 1], Qt::CaseInsensitive))
        --end;
    return text.sliced(begin, end - begin);
}

QString ConvertCase(const QString& text, CaseMode mode, bool fixRoman)
{
    QString result;
    switch (mode) {
    case CaseMode::Lower:
        result = text.toLower();
        break;
    case CaseMode::Upper:
        result = text.toUpper();
        break;
    case CaseMode::Title:
        result = TitleCase(text);
        break;
    case CaseMode::Sentence:
        result = SentenceCase(text);
        break;
    default:
        result = text;
        break;
    }
    return fixRoman ? FixRomanNumerals(result) : result;
}

// Title and sentence case map one character at a time, so the text keeps its length.
QString TitleCase(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result[0] = result[0].toUpper();
    for (qsizetype i = 0; i + 1 < result.size(); ++i)
        result[i + 1] = isTitleSeparator(result[i]) ? result[i + 1].toUpper() : result[i + 1].toLower();
    return result;
}

QString SentenceCase(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString result = text;
    result[0] = result[0].toUpper();
    for (qsizetype i = 1; i < result.size(); ++i)
        result[i] = result[i].toLower();
    return result;
}

QString FixRomanNumerals(const QString& text)
{
    if (text.isEmpty())
        return text;
    // "_" is a word character for "\b"; as a blank it lets "Volume_ii" show its numeral. The
    // work copy has the text's length, so its match positions are the text's.
    QString work = text;
    work.replace(u'_', u' ');
    thread_local Regex numeral(RomanNumeralPattern.toString(), Regex::NoOptions);

    QString result = text;
    for (bool found = numeral.exec(work); found; found = numeral.findNext()) {
        const QString upper = numeral.matchText().toUpper();
        if (upper == u"MIX")
            continue;
        result.replace(numeral.matchStart(), upper.size(), upper);
        // "I'd" and "I'm": the "D" and "M" read as numerals, and the letter after the apostrophe
        // goes back to lower case.
        const qsizetype apostrophe = result.indexOf(u'\'');
        if (apostrophe >= 0 && apostrophe + 1 < result.size())
            result[apostrophe + 1] = result[apostrophe + 1].toLower();
    }
    return result;
}

} // namespace kelvaro
