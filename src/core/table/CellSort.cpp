#include "table/CellSort.h"

#include <QList>

namespace kelvaro {

namespace {

std::optional<double> plainNumber(QStringView text)
{
    QString normal = text.toString();
    normal.replace(u',', u'.');
    bool ok = false;
    const double value = normal.toDouble(&ok);
    // toDouble also takes "inf", "nan" and exponents; a cell number is digits and one separator.
    for (QChar c : text) {
        if (!c.isDigit() && c != u',' && c != u'.' && c != u'-')
            return std::nullopt;
    }
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> duration(QStringView text)
{
    const auto parts = text.split(u':');
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    double seconds = 0;
    for (QStringView part : parts) {
        if (part.isEmpty())
            return std::nullopt;
        for (QChar c : part) {
            if (!c.isDigit())
                return std::nullopt;
        }
        seconds = seconds * 60 + part.toLongLong();
    }
    return seconds;
}

} // namespace

std::optional<double> NumericCellValue(const QString& text)
{
    QStringView trimmed = QStringView(text).trimmed();
    // A count may carry a note in brackets ("12 [Invalid: 2]"); it sorts by the count.
    if (const qsizetype note = trimmed.indexOf(QLatin1String(" [")); note > 0 && trimmed.endsWith(u']'))
        trimmed = trimmed.left(note);
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.contains(u':'))
        return duration(trimmed);
    return plainNumber(trimmed);
}

CellSortKey::CellSortKey(const QString& cellText, bool numericColumn)
    : blank(cellText.trimmed().isEmpty())
    , number(numericColumn && !blank ? NumericCellValue(cellText) : std::nullopt)
    , folded(cellText.toCaseFolded())
    , text(cellText)
{
}

int CompareCellSortKeys(const CellSortKey& a, const CellSortKey& b)
{
    if (a.number && b.number)
        return a.number < b.number ? -1 : (*b.number < *a.number ? 1 : 0);
    if (a.number != b.number) // a number before text in a numeric column
        return a.number ? -1 : 1;
    const int byFolded = a.folded.compare(b.folded);
    return byFolded != 0 ? byFolded : a.text.compare(b.text);
}

} // namespace kelvaro
