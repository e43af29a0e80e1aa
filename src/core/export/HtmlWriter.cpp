/*
 * Builds the HTML 4 report page as a list of lines, joined with CR LF and encoded in the ANSI code
 * page. Every text from the options or the grid goes through escaped. escaped turns markup
 * characters into entities and characters the code page cannot encode into numeric references, so
 * the final encoding loses nothing. Colours, alignments, rules and italic/underline styles are
 * turned into attribute text or tag pairs once, and the same strings are reused for every cell.
 */
#include "export/HtmlWriter.h"

#include "io/AnsiCodec.h"

#include <QStringList>

#include <algorithm>

namespace kelvaro {

namespace {

QString escaped(const QString& text)
{
    // Most cells need nothing: look once before building a copy character by character.
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c == u'&' || c == u'<' || c == u'>' || c == u'"';
    });
    // Both conditions must hold: text without markup characters that the code page cannot encode
    // still needs references.
    if (plain && AnsiCodec::canEncode(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default:
            // A surrogate pair becomes one reference to the full code point: U+1F600 becomes
            // "&#128512;". A lone surrogate falls to the next branch and is written as its own
            // unit.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, text[i + 1]));
                ++i;
            } else if (!AnsiCodec::canEncode(QStringView(&c, 1))) {
                out += QStringLiteral("&#%1;").arg(c.unicode());
            } else {
                out += c;
            }
        }
    }
    return out;
}

QString alignAttribute(HtmlAlign align)
{
    switch (align) {
    case HtmlAlign::Left: return QStringLiteral("ALIGN=\"LEFT\"");
    case HtmlAlign::Center: return QStringLiteral("ALIGN=\"CENTER\"");
    case HtmlAlign::Right: return QStringLiteral("ALIGN=\"RIGHT\"");
    case HtmlAlign::None: break;
    }
    // None adds no attribute, leaving only a space in the tag, as in "<H3 >".
    return {};
}

QString rulesValue(HtmlRules rules)
{
    switch (rules) {
    case HtmlRules::Cols: return QStringLiteral("COLS");
    case HtmlRules::Rows: return QStringLiteral("ROWS");
    case HtmlRules::None: return QStringLiteral("NONE");
    case HtmlRules::All: break;
    }
    // All falls through to here, so it is also the answer for any other value.
    return QStringLiteral("ALL");
}

struct Style {
    QString open, close;
};

// Header cells nest the two tags the other way round when both are on.
Style style(bool italic, bool underline, bool header)
{
    if (italic && underline)
        return header ? Style{QStringLiteral("<U> <I>"), QStringLiteral("</U> </I>")}
                      : Style{QStringLiteral("<I> <U>"), QStringLiteral("</U> </I>")};
    if (italic)
        return {QStringLiteral("<I>"), QStringLiteral("</I>")};
    if (underline)
        return {QStringLiteral("<U>"), QStringLiteral("</U>")};
    return {};
}

} // namespace

QString HtmlColorText(ExportRgb color)
{
    // Each channel is two hex digits padded with '0': {255, 128, 0} gives "ff8000", then "FF8000".
    return QStringLiteral("%1%2%3")
        .arg(color.red, 2, 16, QLatin1Char('0'))
        .arg(color.green, 2, 16, QLatin1Char('0'))
        .arg(color.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QByteArray HtmlBytes(const ExportGrid& grid, const HtmlOptions& o)
{
    // Unless compressing, each cell's content is wrapped in NOBR so it stays on one line.
    const QString noBreakOpen = o.compress ? QString() : QStringLiteral(" <NOBR> ");
    const QString noBreakClose = o.compress ? QString() : QStringLiteral(" </NOBR> ");
    const Style caption = style(o.captionItalic, o.captionUnderline, false);
    const Style header = style(o.headerItalic, o.headerUnderline, true);
    const Style cell = style(o.cellItalic, o.cellUnderline, false);

    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">")
          << QStringLiteral("<HTML>")
          << QStringLiteral("<HEAD> <TITLE> ") + escaped(o.title) + QStringLiteral(" </TITLE> </HEAD>")
          << QStringLiteral("<meta http-equiv=\"Content-Language\" content=ru>")
          << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html;")
          // The bytes are in the ANSI code page, so that is the charset declared.
          << QStringLiteral("CHARSET=") + AnsiCodec::codePage().toUpper() + QStringLiteral("\">")
          << QStringLiteral("    <BODY BGCOLOR=\"") + HtmlColorText(o.pageBackground) + QStringLiteral("\">")
          << QStringLiteral("     <TABLE WIDTH=\"99%\" CELLPADDING=\"2\" BGCOLOR= \"") + HtmlColorText(o.cellBackground)
                 + QStringLiteral("\" BORDER=\"3\" BORDERCOLOR=\"") + HtmlColorText(o.gridLineColor)
                 + QStringLiteral("\" ALIGN=\"CENTER\" CELLSPACING=\"1\" RULES=\"") + rulesValue(o.rules) + QStringLiteral("\">")
          << QStringLiteral("     <CAPTION ALIGN=\"TOP\"> <H3 ") + alignAttribute(o.captionAlign) + QStringLiteral("><FONT COLOR=")
                 + HtmlColorText(o.captionColor) + QStringLiteral(">") + caption.open + escaped(o.caption) + caption.close
                 + QStringLiteral(" </FONT> </H3> </Caption>")
          << QStringLiteral("       <TR BGCOLOR=\"") + HtmlColorText(o.headerBackground) + QStringLiteral("\">");
    // Header cells come from row 0 only when the grid has rows; the TR pair is written either way.
    if (!grid.rows.empty()) {
        const QString before = QStringLiteral("         <TH ") + alignAttribute(o.headerAlign) + QStringLiteral("> <FONT COLOR=\"")
            + HtmlColorText(o.headerTextColor) + QStringLiteral("\">") + noBreakOpen + header.open;
        const QString after = header.close + noBreakClose + QStringLiteral("</TH>");
        for (const ExportCell& c : grid.rows.front())
            lines << before + escaped(c.text) + after;
    }
    lines << QStringLiteral("       </TR>");
    // Rows between the header and the trailing empty row.
    const QString before = QStringLiteral("        <TD ") + alignAttribute(o.cellAlign) + QStringLiteral(" > <FONT COLOR=\"")
        + HtmlColorText(o.cellTextColor) + QStringLiteral("\">") + noBreakOpen + cell.open;
    const QString after = cell.close + noBreakClose + QStringLiteral("</TD>");
    // The condition skips row 0 and the last row. Grids of up to two rows give no data rows, and
    // size_t cannot go below zero for an empty grid.
    for (size_t r = 1; r + 1 < grid.rows.size(); ++r) {
        lines << QStringLiteral("       <TR>");
        for (const ExportCell& c : grid.rows[r])
            lines << before + escaped(c.text) + after;
        lines << QStringLiteral("       </TR>");
    }
    lines << QStringLiteral("     </TABLE>") << QStringLiteral("    </BODY>") << QStringLiteral("</HTML>");
    // Every character outside the code page is a reference by now.
    return AnsiCodec::encode(QString(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

} // namespace kelvaro
