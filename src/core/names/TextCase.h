#pragma once

#include <QString>

namespace kelvaro {

// The text with blanks and control characters removed from both ends, and then the characters
// of `set` (in any letter case) as well: TrimChars(",G,F,", ",") is "G,F". An empty set leaves
// the text as it is.
QString TrimChars(const QString& text, const QString& set);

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
