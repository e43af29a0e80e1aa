#pragma once

#include "export/ExportGrid.h"

#include <QJsonArray>
#include <QString>

namespace kelvaro::test {

// Header, two album rows and the trailing empty row:
//   ARTIST | SIZE | YEAR | ALBUM                     | GENRE
//   Кино   | 1,5  | 1998 | Группа крови (commented)  | Rock
//   Aria   | 1.5  | $1F  | Hero of Asphalt           | -99999
// SIZE of row 1 has a yellow background, GENRE of row 2 a salmon one (250, 128, 114).
ExportGrid SmallWorkbookGrid();
inline const QString SmallWorkbookNote = QStringLiteral("1. Группа крови\n2. Закрытая дверь");

// `rows` album rows of unique Cyrillic texts, numbers and a shared text, a 9,000-character
// cell at row 2,500 (when there is one), a note on every fourth row and a 5,000-character note
// on row 10: enough to push the shared strings, notes and shapes over every record and cluster
// boundary of the format.
ExportGrid LargeCyrillicGrid(int rows);

// The value a cell of LargeCyrillicGrid holds once read back with ',' as the decimal separator:
// a number or a text.
QJsonValue LargeCyrillicValue(const ExportGrid& grid, int row, int column);
QString LargeCyrillicNote(int row);

} // namespace kelvaro::test
