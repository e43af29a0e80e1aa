#include "export/DocWriter.h"

#include <algorithm>
#include <vector>

namespace kelvaro {

namespace {

// Landscape A4 with 1 cm margins, in twips: the width the table is fitted into.
constexpr int PageWidth = 16838;
constexpr int PageHeight = 11906;
constexpr int Margin = 567;
constexpr int TableWidth = PageWidth - 2 * Margin;
constexpr int TwipsPerCharacter = 110; // 9-point text
constexpr int CellPadding = 2 * 60;
constexpr int MinColumnWidth = 400;
constexpr int MaxCharacters = 60;

void appendEscaped(QByteArray& out, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\n') {
            out += "\\line ";
        } else if (c == u'\r') {
            if (i + 1 >= text.size() || text[i + 1] != u'\n')
                out += "\\line ";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c < 0x20) {
            // Other control characters have no place in a document.
        } else if (c < 0x80) {
            out += char(c);
        } else {
            // \uN takes a signed 16-bit number; "?" is what a reader without Unicode shows.
            out += "\\u" + QByteArray::number(static_cast<qint16>(c)) + '?';
        }
    }
}

// Each column as wide as its longest first line (within limits), the whole table scaled down
// to the page width when it is wider, so that Word wraps long texts instead of running off the page.
std::vector<int> columnWidths(const ExportGrid& grid)
{
    std::vector<int> widths(static_cast<size_t>(grid.columnCount()), MinColumnWidth);
    for (const std::vector<ExportCell>& row : grid.rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            const QString& text = row[c].text;
            const qsizetype lineEnd = std::min(text.indexOf(u'\n') < 0 ? text.size() : text.indexOf(u'\n'), qsizetype(MaxCharacters));
            widths[c] = std::max(widths[c], static_cast<int>(lineEnd) * TwipsPerCharacter + CellPadding);
        }
    }
    long long total = 0;
    for (int w : widths)
        total += w;
    if (total > TableWidth) {
        for (int& w : widths)
            w = std::max(MinColumnWidth / 2, static_cast<int>(static_cast<long long>(w) * TableWidth / total));
    }
    return widths;
}

} // namespace

QByteArray DocBytes(const ExportGrid& grid)
{
    QByteArray out;
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
           "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n";
    out += "\\paperw" + QByteArray::number(PageWidth) + "\\paperh" + QByteArray::number(PageHeight) + "\\landscape"
           "\\margl" + QByteArray::number(Margin) + "\\margr" + QByteArray::number(Margin)
           + "\\margt" + QByteArray::number(Margin) + "\\margb" + QByteArray::number(Margin) + "\\fs18\r\n";

    QByteArray rowDefinition = "\\trgaph60\\trleft0";
    int right = 0;
    for (int width : columnWidths(grid)) {
        right += width;
        rowDefinition += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10"
                         "\\cellx" + QByteArray::number(right);
    }
    for (size_t r = 0; r < grid.rows.size(); ++r) {
        // The header row repeats on every page.
        out += r == 0 ? "\\trowd\\trhdr" : "\\trowd";
        out += rowDefinition + "\r\n";
        for (const ExportCell& cell : grid.rows[r]) {
            out += "\\pard\\intbl\\ql ";
            appendEscaped(out, cell.text);
            out += "\\cell\r\n";
        }
        out += "\\row\r\n";
    }
    out += "\\pard\\par\r\n}\r\n";
    return out;
}

} // namespace kelvaro
