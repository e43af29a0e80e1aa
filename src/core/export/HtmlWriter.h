#pragma once

#include "export/ExportGrid.h"

#include <QByteArray>
#include <QString>

namespace kelvaro {

// Which alignment button of a group is down; the caption and cell groups allow none.
enum class HtmlAlign : int { None, Left, Center, Right };
// The grid lines of the table, by the index of "Все линии", "Вертикальные", "Горизонтальные", "Нет линий".
enum class HtmlRules : int { All = 0, Cols = 1, Rows = 2, None = 3 };

// The options of the "Настройки HTML" page.
struct HtmlOptions {
    QString title = QStringLiteral("HTML - Report");
    QString caption = QStringLiteral("Last Updates");
    ExportRgb captionColor{0, 0, 0};
    ExportRgb pageBackground{255, 255, 255};
    ExportRgb headerBackground{255, 255, 255};
    ExportRgb cellBackground{255, 255, 255};
    ExportRgb headerTextColor{0, 0, 0};
    ExportRgb cellTextColor{0, 0, 0};
    ExportRgb gridLineColor{0, 0, 0};
    HtmlRules rules = HtmlRules::All;
    bool compress = false; // "Сжимать таблицу": unchecked keeps every cell on one line
    HtmlAlign captionAlign = HtmlAlign::Center;
    HtmlAlign headerAlign = HtmlAlign::Center;
    HtmlAlign cellAlign = HtmlAlign::Center;
    bool captionItalic = false, captionUnderline = false;
    bool headerItalic = false, headerUnderline = false;
    bool cellItalic = false, cellUnderline = false;

    bool operator==(const HtmlOptions&) const = default;
};

// Six upper-case hexadecimal digits, red first, no number sign: white is "FFFFFF".
QString HtmlColorText(ExportRgb color);

// The report page: the header row and the album rows of the grid (not its trailing empty row),
// lines ending in CR LF, in the ANSI code page that the page declares. Title, caption and cells
// are escaped, and a character the code page lacks is written as a character reference, so a
// tag value can neither inject markup nor be lost.
QByteArray HtmlBytes(const ExportGrid& grid, const HtmlOptions& options);

} // namespace kelvaro
