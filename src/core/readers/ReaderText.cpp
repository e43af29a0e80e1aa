#include "readers/ReaderText.h"

namespace kelvaro {

namespace {

bool isControlOrBlank(char c)
{
    return uchar(c) <= 32;
}

bool isControlOrBlank(QChar c)
{
    return c.unicode() <= 32;
}

// The text without such characters at its end and, when asked, at its start.
template <typename View>
View trimmed(View text, bool atStart)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (end > 0 && isControlOrBlank(text[end - 1]))
        --end;
    while (atStart && begin < end && isControlOrBlank(text[begin]))
        ++begin;
    return text.sliced(begin, end - begin);
}

} // namespace

QByteArray TrimControlAndBlank(QByteArrayView text)
{
    return trimmed(text, true).toByteArray();
}

QString TrimControlAndBlank(QStringView text)
{
    return trimmed(text, true).toString();
}

QString TrimControlAndBlank(const QString& text)
{
    const QStringView kept = trimmed(QStringView(text), true);
    return kept.size() == text.size() ? text : kept.toString();
}

QByteArray TrimTrailingControlAndBlank(QByteArrayView text)
{
    return trimmed(text, false).toByteArray();
}

} // namespace kelvaro
