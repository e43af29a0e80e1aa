#pragma once

#include "export/ExportGrid.h"

#include <QChar>
#include <QString>

#include <vector>

namespace kelvaro {

// What both workbook writers put into a sheet cell, decided in one place so the .xls and the
// .xlsx of one table hold the same values.

struct ExcelCellValue {
    enum class Kind { Blank, Number, Text };
    Kind kind = Kind::Blank;
    double number = 0.0;
    QString text;
};

// The most characters a cell or a note may hold in either workbook format. Longer texts are
// cut there (never inside a surrogate pair) instead of making the whole file fail.
inline constexpr int ExcelMaxTextLength = 32767;

// The value of a cell text:
// - a floating-point number written with `decimalSeparator` (blanks around it, an optional
//   sign, digits with at most one separator, an optional exponent) is a number, so years,
//   counts, bitrates and sizes such as "1,5" become numeric cells and "08" becomes 8;
// - otherwise a whole number in hexadecimal after "$" or "0x" (optional sign) is a number;
// - -99999 is the value the number reading gives for "not a number", so a text that reads as
//   exactly -99999 stays text;
// - an empty text is a blank cell (it still gets the cell's fill and borders);
// - everything else is the text unchanged.
ExcelCellValue ExcelValueOf(const QString& text, QChar decimalSeparator);

// The text of a cell note: the comment without CR characters (LF line breaks stay), cut to
// ExcelMaxTextLength. Empty when the cell gets no note.
QString ExcelNoteText(const QString& comment);

// Column widths in character units (widths of the digit 0 in the default font) fitted to the
// longest line of text in each column, header included. Column 0 keeps the sheet's default
// width and gets 0 here.
std::vector<double> ExcelColumnWidths(const ExportGrid& grid);

} // namespace kelvaro
