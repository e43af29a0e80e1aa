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

// The same for a text held already, which comes back shared when nothing is removed.
template <typename View, typename Text>
Text trimmedShared(const Text& text)
{
    const View kept = trimmed(View(text), true);
    return kept.size() == text.size() ? text : Text(kept.data(), kept.size());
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
    return trimmedShared<QStringView>(text);
}

QByteArray TrimControlAndBlank(const QByteArray& text)
{
    return trimmedShared<QByteArrayView>(text);
}

QByteArray TrimTrailingControlAndBlank(QByteArrayView text)
{
    return trimmed(text, false).toByteArray();
}

} // namespace kelvaro
