/*
 * Checks the case helpers used on names: trimming a character set, title and sentence case,
 * raising Roman numerals, ConvertCase that combines a mode with the numeral fix, and the caseless
 * comparison and lower-casing helpers. Most tests are tables run through expectAll; the last test
 * compares the helpers with QString::compare and toLower, over a mixed list and over every BMP
 * character.
 */
#include "names/TextCase.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kelvaro {
namespace {

// One input text and the result expected from the operation under test.
struct TextPair
{
    const char16_t* text;
    const char16_t* result;
};

// Runs a one-argument text operation over a table of cases.
template<typename Operation>
void expectAll(const std::vector<TextPair>& cases, Operation operation)
{
    for (const TextPair& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(operation(text), QString::fromUtf16(c.result)) << text.toStdString();
    }
}

TEST(TextCase, TrimCharsRemovesBlanksThenTheSetAtBothEnds)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* set;
        const char16_t* result;
    };
    // Blanks go first and then characters of the set, and the set is matched in any letter case.
    // "\t ,G, " loses its blanks to give ",G,", then its commas to give "G", and "x" also strips
    // the final "X" of "xAbcX".
    const std::vector<Case> cases = {
        {u",G,F,", u",", u"G,F"},
        {u"\t ,G, ", u",", u"G"},
        {u" _%B_\\ ", u"_ \\", u"%B"},
        {u",,,", u",", u""},
        {u"xAbcX", u"x", u"Abc"},
        // Blanks the set uncovers stay.
        {u", a ,", u",", u" a "},
        // An empty set leaves even the blanks.
        {u"  abc ", u"", u"  abc "},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(TrimChars(text, QString::fromUtf16(c.set)), QString::fromUtf16(c.result)) << text.toStdString();
    }
}

TEST(TextCase, TitleCaseUpperCasesAfterSeparatorsAndLowersTheRest)
{
    // A letter is capitalised after a space, "_", "/", brackets, ";", ",", ".", "-", "\" or a
    // digit ("2nd" becomes "2Nd"), but not after an apostrophe. Every other letter is lowered,
    // Cyrillic too.
    expectAll({{u"the_best of", u"The_Best Of"},
               {u"AB/CD", u"Ab/Cd"},
               {u"2nd", u"2Nd"},
               {u"don't STOP", u"Don't Stop"},
               {u"a(b)c[d]e{f}g;h,i.j-k\\l", u"A(B)C[D]E{F}G;H,I.J-K\\L"},
               {u"рок-н-РОЛЛ", u"Рок-Н-Ролл"},
               {u"", u""}},
              TitleCase);
}

TEST(TextCase, SentenceCaseUpperCasesOnlyTheFirstCharacter)
{
    expectAll({{u"hELLO World", u"Hello world"}, {u"мАМА мЫЛА", u"Мама мыла"}, {u"", u""}}, SentenceCase);
}

TEST(TextCase, RomanNumeralsAreUpperCased)
{
    // "Civil" and "did" consist only of numeral letters yet stay as they are, while a mixed-case
    // word such as "Mcmxcix" is raised whole. "_", "/" and "." end a word as a space does.
    expectAll({{u"Part ii", u"Part II"},
               {u"Chapter xiv", u"Chapter XIV"},
               {u"Chapter xl", u"Chapter XL"},
               {u"Mcmxcix", u"MCMXCIX"},
               {u"cd 2", u"CD 2"},
               {u"Volume_ii", u"Volume_II"},
               {u"Pt. iv/v", u"Pt. IV/V"},
               // Words that are not numerals, "mix", and the apostrophe rule.
               {u"mix", u"mix"},
               {u"Civil War", u"Civil War"},
               {u"did it", u"did it"},
               {u"I'd", u"I'd"},
               {u"I'm ok", u"I'm ok"},
               {u"", u""}},
              FixRomanNumerals);
}

TEST(TextCase, ConvertCaseAppliesTheModeThenTheRomanFix)
{
    struct Case
    {
        const char16_t* text;
        CaseMode mode;
        bool fixRoman;
        const char16_t* result;
    };
    // Lower and Upper also cover Cyrillic, AsIs with the fix still raises "cd", and an
    // out-of-range mode returns the text unchanged.
    const std::vector<Case> cases = {
        {u"part ii", CaseMode::Title, true, u"Part II"},
        {u"part ii", CaseMode::Title, false, u"Part Ii"},
        {u"Мама МЫЛА раму ii", CaseMode::Lower, false, u"мама мыла раму ii"},
        {u"Мама мыла раму ii", CaseMode::Upper, false, u"МАМА МЫЛА РАМУ II"},
        {u"мАМА мыла раму ii", CaseMode::Sentence, true, u"Мама мыла раму II"},
        {u"best of cd 2", CaseMode::AsIs, true, u"best of CD 2"},
        {u"best of cd 2", CaseMode(7), false, u"best of cd 2"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ConvertCase(text, c.mode, c.fixRoman), QString::fromUtf16(c.result))
            << text.toStdString() << " mode " << int(c.mode);
    }
}

// The fast caseless comparison gives Qt's answer for every pair: ASCII, Cyrillic, Greek final
// sigma, German sharp s, Latin with accents, characters beyond the BMP and lone surrogates.
TEST(TextCase, CaselessComparisonAndLowerCaseAgreeWithQt)
{
    const QStringList texts = {
        QStringLiteral("abc"), QStringLiteral("ABD"), QStringLiteral("ab"), QString(),
        QStringLiteral("Кино"), QStringLiteral("КИНО"), QStringLiteral("кинО2"), QStringLiteral("Ёж"), QStringLiteral("ежи"),
        QStringLiteral("ΣΊΣΥΦΟΣ"), QStringLiteral("σίσυφος"), QStringLiteral("Straße"), QStringLiteral("STRASSE"),
        QStringLiteral("Émile"), QStringLiteral("emile"), QStringLiteral("[_]"), QStringLiteral("a{b}"),
        QString::fromUtf16(u"x\U0001D400"), QString::fromUtf16(u"x\U0001D41A"), QString::fromUtf16(u"X\U00010400"),
        QString::fromUtf16(u"x\U00010428"), QString(QChar(0xD800)) + u'a', QString(QChar(0xDC00)) + u'a',
        QStringLiteral("İstanbul"), QStringLiteral("ǅemal Ⅻ ＡＢＣ Ꙁ"), QStringLiteral("ПЕСНЯ.MP3"),
        QStringLiteral("/music/Артист - 1999 - Альбом/CD1/01 - a.mp3"), QStringLiteral("/music/Артист - 1999 - Альбом/CD1/01 - B.MP3"),
        QStringLiteral("/music/Артист - 1999 - Альбом/CD1/01 - a.mp"),
    };
    // Only the sign of a comparison has to agree, not its magnitude.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            const std::string pair = a.toStdString() + " / " + b.toStdString();
            EXPECT_EQ(sign(CompareCaseless(a, b)), sign(QString::compare(a, b, Qt::CaseInsensitive))) << pair;
            EXPECT_EQ(EqualCaseless(a, b), QString::compare(a, b, Qt::CaseInsensitive) == 0) << pair;
        }
        EXPECT_EQ(LowerCase(a), a.toLower()) << a.toStdString();
    }
    // Every character of the Basic Multilingual Plane, after an upper-case ASCII letter.
    for (char32_t c = 0; c < 0x10000; ++c) {
        // Surrogate code units are skipped here; lone surrogates are covered by the list above.
        if (QChar::isSurrogate(c))
            continue;
        const QString text = QStringLiteral("A") + QChar(char16_t(c));
        const QString lower = text.toLower();
        ASSERT_EQ(LowerCase(text), lower) << "U+" << std::hex << quint32(c);
        // Two fixed ASCII candidates are tried for every character, plus the lowered text itself
        // when all of it lies below U+0100, so both equal and unequal answers are exercised.
        QList<QByteArray> candidates = {"ai", "ak"};
        // toLatin1 would lose characters above U+00FF, so the lowered text is a candidate only
        // when it holds none.
        if (std::all_of(lower.begin(), lower.end(), [](QChar l) { return l.unicode() < 0x100; }))
            candidates.append(lower.toLatin1());
        for (const QByteArray& candidate : candidates)
            ASSERT_EQ(EqualsLowerCase(text, QLatin1StringView(candidate)), lower == QLatin1StringView(candidate))
                << "U+" << std::hex << quint32(c) << " " << candidate.toStdString();
    }
}

} // namespace
} // namespace kelvaro
