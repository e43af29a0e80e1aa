#pragma once

#include <QString>
#include <QStringView>

namespace kelvaro {

// The text with blanks and control characters removed from both ends, and then the characters
// of `set` (in any letter case) as well: TrimChars(",G,F,", ",") is "G,F". An empty set leaves
// the text as it is.
QString TrimChars(const QString& text, const QString& set);

// QString::compare without regard to case, to the letter (the sign of its result), for the
// comparisons that run for every name and tag of a scan: ASCII is folded inline, other
// characters of the Basic Multilingual Plane through QChar's case folding, and from the first
// surrogate on Qt decides.
int CompareCaseless(QStringView a, QStringView b);
inline bool EqualCaseless(QStringView a, QStringView b)
{
    return a.size() == b.size() && CompareCaseless(a, b) == 0;
}

// QString::toLower, with ASCII lowered inline: every file name of a scan passes through here.
QString LowerCase(const QString& text);
// Whether LowerCase(text) is `lower`, without making the lower-case text.
bool EqualsLowerCase(QStringView text, QLatin1StringView lower);

// The letter-case modes of the export window's case list, by index.
enum class CaseMode : int {
    AsIs = 0,      // "Как еСть"
    Lower = 1,     // "aa aa"
    Upper = 2,     // "AA AA"
    Title = 3,     // "Aa Aa"
    Sentence = 4,  // "Aa aa"
};

// The text in the given mode (an unknown mode leaves it as it is), then with its Roman numerals
// repaired when fixRoman is set. Case mapping is Unicode's, so Cyrillic converts too.
QString ConvertCase(const QString& text, CaseMode mode, bool fixRoman);

// Every character after a separator (blank, "_;.,[]{}()-\/" or a digit) upper case, the first
// character upper case, every other one lower case: "the_best of" gives "The_Best Of", "2nd"
// gives "2Nd", and "don't" gives "Don't" (the apostrophe is no separator).
QString TitleCase(const QString& text);

// The first character upper case, all others lower case.
QString SentenceCase(const QString& text);

// Upper-cases the words that read as Roman numerals ("Part ii" gives "Part II", "Mcmxcix" gives
// "MCMXCIX", "cd 2" gives "CD 2"), except "mix".
QString FixRomanNumerals(const QString& text);

} // namespace kelvaro
