#include "io/Regex.h"

#include <QList>

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace kelvaro {

namespace {

PCRE2_SPTR16 units(const QString& text)
{
    return reinterpret_cast<PCRE2_SPTR16>(text.utf16());
}

QString errorMessage(int code)
{
    PCRE2_UCHAR16 buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer / sizeof buffer[0]);
    if (length < 0)
        return QStringLiteral("regular expression error %1").arg(code);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer), length);
}

// End of the text from `from` through the next `close`, or the end of the pattern.
qsizetype closingAfter(QStringView pattern, qsizetype from, QStringView close)
{
    const qsizetype at = pattern.indexOf(close, from);
    return at < 0 ? pattern.size() : at + close.size();
}

qsizetype escapeEnd(QStringView pattern, qsizetype i)
{
    if (i + 1 >= pattern.size())
        return pattern.size();
    const QChar kind = pattern.at(i + 1);
    if (kind == u'Q') // literal text up to "\E"
        return closingAfter(pattern, i + 2, u"\\E");
    if (kind == u'c') // "\c" takes the next character whatever it is: "\c?" is DEL
        return qMin(i + 3, pattern.size());
    if (QStringView(u"xopPNgk").contains(kind) && i + 2 < pattern.size() && pattern.at(i + 2) == u'{')
        return closingAfter(pattern, i + 3, u"}");
    return i + 2;
}

qsizetype classEnd(QStringView pattern, qsizetype i)
{
    qsizetype j = i + 1;
    if (j < pattern.size() && pattern.at(j) == u'^')
        ++j;
    if (j < pattern.size() && pattern.at(j) == u']') // a "]" first in a class is literal
        ++j;
    while (j < pattern.size()) {
        const QChar c = pattern.at(j);
        if (c == u']')
            return j + 1;
        if (c == u'\\')
            j = escapeEnd(pattern, j);
        else if (pattern.sliced(j).startsWith(u"[:") && pattern.indexOf(u":]", j + 2) >= 0)
            j = closingAfter(pattern, j + 2, u":]"); // "[:alpha:]"
        else
            ++j;
    }
    return j;
}

// "{n}", "{n,}" or "{n,m}" is a quantifier; any other "{" is a literal character.
qsizetype countedQuantifierEnd(QStringView pattern, qsizetype i)
{
    qsizetype j = i + 1;
    const auto digits = [&] {
        const qsizetype start = j;
        while (j < pattern.size() && pattern.at(j) >= u'0' && pattern.at(j) <= u'9')
            ++j;
        return j > start;
    };
    if (!digits())
        return i;
    if (j < pattern.size() && pattern.at(j) == u',') {
        ++j;
        digits();
    }
    return j < pattern.size() && pattern.at(j) == u'}' ? j + 1 : i;
}

// PCRE2_UNGREEDY swaps the meaning of the "?" after a quantifier: "+?" turns greedy. In our lazy
// mode every quantifier is lazy, "+?" as much as "+" (the path masks are written "([^\\]+?)" and
// must split "A - B - C" into "A" and "B - C"), so the "?" that follows a quantifier is dropped
// before compiling. The scan knows just enough syntax to tell a quantifier from the same
// characters inside escapes, character classes, comments and group openings.
struct LazyPattern
{
    QString text;
    QList<qsizetype> dropped; // offsets of the dropped "?" in the pattern as written

    // The offset in the pattern as written of an offset in text.
    qsizetype sourceOffset(qsizetype offset) const
    {
        qsizetype result = offset;
        for (qsizetype k = 0; k < dropped.size() && dropped[k] - k <= offset; ++k)
            ++result;
        return result;
    }
};

LazyPattern withoutLazyMarks(QStringView pattern)
{
    LazyPattern lazy;
    lazy.text.reserve(pattern.size());
    bool afterQuantifier = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (afterQuantifier && c == u'?') {
            lazy.dropped.append(i++);
            afterQuantifier = false;
            continue;
        }
        const bool possessive = afterQuantifier && c == u'+';
        afterQuantifier = false;
        qsizetype end = i + 1;
        if (c == u'\\') {
            end = escapeEnd(pattern, i);
        } else if (c == u'[') {
            end = classEnd(pattern, i);
        } else if (c == u'(') {
            if (pattern.sliced(i).startsWith(u"(?#")) // a comment runs to the next ")"
                end = closingAfter(pattern, i + 3, u")");
            else if (i + 1 < pattern.size() && (pattern.at(i + 1) == u'?' || pattern.at(i + 1) == u'*'))
                end = i + 2; // "(?" and "(*" open groups and verbs, they repeat nothing
        } else if (c == u'*' || c == u'+' || c == u'?') {
            afterQuantifier = !possessive;
        } else if (c == u'{') {
            const qsizetype counted = countedQuantifierEnd(pattern, i);
            afterQuantifier = counted > i;
            end = qMax(counted, end);
        }
        lazy.text += pattern.sliced(i, end - i);
        i = end;
    }
    return lazy;
}

} // namespace

void Regex::CodeDeleter::operator()(pcre2_code_16* code) const
{
    pcre2_code_free(code);
}

void Regex::MatchDataDeleter::operator()(pcre2_match_data_16* data) const
{
    pcre2_match_data_free(data);
}

Regex::Regex(const QString& pattern, Options options)
    : m_pattern(pattern)
{
    // No PCRE2_UTF and no PCRE2_UCP: see the class comment.
    uint32_t flags = 0;
    if (options & CaseInsensitive)
        flags |= PCRE2_CASELESS;
    if (options & Lazy)
        flags |= PCRE2_UNGREEDY; // with the "?" marks dropped, see LazyPattern
    if (options & DotAll)
        flags |= PCRE2_DOTALL;

    const LazyPattern lazy = options & Lazy ? withoutLazyMarks(pattern) : LazyPattern {pattern, {}};

    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    m_code.reset(pcre2_compile(units(lazy.text), PCRE2_SIZE(lazy.text.size()), flags, &errorCode, &errorOffset, nullptr));
    if (!m_code) {
        m_error = {errorMessage(errorCode), lazy.sourceOffset(qsizetype(errorOffset))};
        return;
    }
    // Masks are matched against every path and file name of a scan, so they are compiled to
    // machine code where PCRE2 can; where it cannot (no JIT on this platform, or no executable
    // memory) the interpreter matches the same way.
    pcre2_jit_compile(m_code.get(), PCRE2_JIT_COMPLETE);
    m_matchData.reset(pcre2_match_data_create_from_pattern(m_code.get(), nullptr));
    if (!m_matchData) {
        m_code.reset();
        m_error = {errorMessage(PCRE2_ERROR_NOMEMORY), 0};
    }
}

Regex::~Regex() = default;
Regex::Regex(Regex&& other) noexcept = default;
Regex& Regex::operator=(Regex&& other) noexcept = default;

bool Regex::exec(const QString& subject, qsizetype startOffset)
{
    m_subject = subject;
    return search(startOffset);
}

bool Regex::findNext()
{
    if (!m_matched)
        return false;
    const qsizetype end = matchStart() + matchLength();
    return search(matchLength() == 0 ? end + 1 : end);
}

bool Regex::search(qsizetype startOffset)
{
    m_matched = false;
    if (!m_code || startOffset < 0 || startOffset > m_subject.size())
        return false;
    // Masks are the user's own, and a mask with nested quantifiers ("%A+") backtracks without end
    // on an ordinary path: PCRE2's default limit of ten million steps costs a tenth of a second a
    // path, hours over a collection. Real masks need a few thousand steps, so a million is room
    // enough; the context is only read while matching, so every thread shares it.
    static pcre2_match_context_16* const limits = [] {
        pcre2_match_context_16* context = pcre2_match_context_create(nullptr);
        if (context)
            pcre2_set_match_limit(context, 1'000'000);
        return context;
    }();
    // Any failure, including a match or depth limit hit by a runaway pattern, counts as no match.
    const int result = pcre2_match(m_code.get(), units(m_subject), PCRE2_SIZE(m_subject.size()),
                                   PCRE2_SIZE(startOffset), 0, m_matchData.get(), limits);
    m_matched = result > 0;
    return m_matched;
}

int Regex::groupCount() const
{
    uint32_t count = 0;
    if (m_code)
        pcre2_pattern_info(m_code.get(), PCRE2_INFO_CAPTURECOUNT, &count);
    return int(count);
}

qsizetype Regex::groupStart(int group) const
{
    if (!m_matched || group < 0 || uint32_t(group) >= pcre2_get_ovector_count(m_matchData.get()))
        return -1;
    const PCRE2_SIZE start = pcre2_get_ovector_pointer(m_matchData.get())[2 * group];
    return start == PCRE2_UNSET ? -1 : qsizetype(start);
}

qsizetype Regex::groupLength(int group) const
{
    const qsizetype start = groupStart(group);
    if (start < 0)
        return 0;
    // "\K" can put the end of a match before its start; such a match counts as empty.
    return qMax<qsizetype>(0, qsizetype(pcre2_get_ovector_pointer(m_matchData.get())[2 * group + 1]) - start);
}

QString Regex::groupText(int group) const
{
    const qsizetype start = groupStart(group);
    return start < 0 ? QString() : m_subject.mid(start, groupLength(group));
}

} // namespace kelvaro
