/*
 * Writes an export grid as CSV, one field at a time and each row closed by CR LF, then passes the
 * whole text to EightBitFileBytes for its bytes. ListSeparatorFor picks the separator from the
 * locale's decimal separator.
 */
#include "export/CsvWriter.h"

#include "export/EightBitText.h"

namespace kelvaro {

namespace {

QString csvField(QString text, QChar separator)
{
    // At most one prefix can match, because after the space is prepended the text no longer starts
    // with any of them.
    for (QChar formulaStart : {u'+', u'-', u'='}) {
        if (text.startsWith(formulaStart))
            text.prepend(u' ');
    }
    const bool hadQuote = text.contains(u'"');
    if (hadQuote)
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    // A bare line break would end the record in the middle of the field.
    const bool quote = text.isEmpty() || hadQuote || text.contains(separator) || text.contains(u'\n') || text.contains(u'\r');
    return quote ? u'"' + text + u'"' : text;
}

} // namespace

QByteArray CsvBytes(const ExportGrid& grid, QChar separator)
{
    QString text;
    for (const std::vector<ExportCell>& row : grid.rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            text += csvField(row[c].text, separator);
            // The last field of a row ends the record; a row with no cells writes nothing, not
            // even a line break.
            text += c + 1 < row.size() ? QString(separator) : QStringLiteral("\r\n");
        }
    }
    return EightBitFileBytes(text);
}

QChar ListSeparatorFor(QChar decimalSeparator)
{
    return decimalSeparator == u',' ? u';' : u',';
}

} // namespace kelvaro
