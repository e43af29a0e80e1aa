#include "io/Regex.h"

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
        flags |= PCRE2_UNGREEDY;
    if (options & DotAll)
        flags |= PCRE2_DOTALL;

    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    m_code.reset(pcre2_compile(units(pattern), PCRE2_SIZE(pattern.size()), flags, &errorCode, &errorOffset, nullptr));
    if (!m_code) {
        m_error = {errorMessage(errorCode), qsizetype(errorOffset)};
        return;
    }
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
    // Any failure, including a match or depth limit hit by a runaway pattern, counts as no match.
    const int result = pcre2_match(m_code.get(), units(m_subject), PCRE2_SIZE(m_subject.size()),
                                   PCRE2_SIZE(startOffset), 0, m_matchData.get(), nullptr);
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
