#pragma once

#include <QFlags>
#include <QString>

#include <memory>

// PCRE2's own types, declared here so that only Regex.cpp includes the library's header.
struct pcre2_real_code_16;
struct pcre2_real_match_data_16;

namespace kelvaro {

// Why a pattern did not compile: the engine's message and the offset (in UTF-16 units) at which
// it gave up.
struct RegexError
{
    QString message;
    qsizetype offset = -1;
};

// A Perl-style regular expression over UTF-16 text, with the matching modes the masks, the name
// checks and the CUE reader need.
//
// PCRE2's 16-bit library runs in non-UTF mode on purpose: there, case-insensitive matching folds
// only ASCII letters (Cyrillic matches only itself), and "\d", "\w" and "\b" know only ASCII
// digits, letters and "_". QRegularExpression cannot do that; it always folds Cyrillic.
//
// A Regex is compiled once and matched many times; its match data is its own, so one object
// belongs to one thread at a time. A pattern that does not compile gives an invalid object whose
// error() tells why, and on which exec() never matches.
class Regex
{
public:
    enum Option {
        NoOptions = 0,
        CaseInsensitive = 0x1, // ASCII letters only; the inline "(?i)" does the same
        Lazy = 0x2,            // every quantifier non-greedy, with or without a "?" after it
        DotAll = 0x4,          // "." also matches line breaks
    };
    Q_DECLARE_FLAGS(Options, Option)

    // The program's usual mode: lazy, "." across lines, letter case significant.
    static constexpr Options DefaultOptions {Lazy, DotAll};

    explicit Regex(const QString& pattern, Options options = DefaultOptions);
    ~Regex();
    Regex(Regex&& other) noexcept;
    Regex& operator=(Regex&& other) noexcept;
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool isValid() const { return m_code != nullptr; }
    const RegexError& error() const { return m_error; }
    const QString& pattern() const { return m_pattern; }

    // Looks for the leftmost match in subject at or after startOffset. The subject is kept (Qt
    // shares it, no copy), so the groups and findNext() refer to it.
    bool exec(const QString& subject, qsizetype startOffset = 0);
    // Continues after the previous match; after an empty match it moves on one character first,
    // so walking any pattern over a text ends.
    bool findNext();

    // Whole match (group 0); start -1 and length 0 when the last search failed.
    qsizetype matchStart() const { return groupStart(0); }
    qsizetype matchLength() const { return groupLength(0); }
    QString matchText() const { return groupText(0); }

    // Number of capturing groups of the pattern.
    int groupCount() const;
    // A group that took no part in the match, or that the pattern does not have, gives start -1,
    // length 0 and empty text.
    qsizetype groupStart(int group) const;
    qsizetype groupLength(int group) const;
    QString groupText(int group) const;

private:
    struct CodeDeleter { void operator()(pcre2_real_code_16* code) const; };
    struct MatchDataDeleter { void operator()(pcre2_real_match_data_16* data) const; };

    bool search(qsizetype startOffset);

    QString m_pattern;
    RegexError m_error;
    std::unique_ptr<pcre2_real_code_16, CodeDeleter> m_code;
    std::unique_ptr<pcre2_real_match_data_16, MatchDataDeleter> m_matchData;
    QString m_subject;
    bool m_matched = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Regex::Options)

} // namespace kelvaro
