#pragma once

#include "export/xls/BiffStream.h"

#include <QString>

#include <vector>

namespace kelvaro {

struct XlsNote {
    quint16 row = 0;
    quint16 column = 0;
    QString text; // not empty
};

// The most notes one sheet can carry: each needs an object id, a 16-bit number from 1.
inline constexpr qsizetype XlsMaxNotes = 65535;

// Cell notes of BIFF8 are drawing objects: the workbook globals hold the drawing group
// (MSODRAWINGGROUP), the sheet one drawing whose shapes are the note boxes, each shape split
// over MSODRAWING + OBJ + MSODRAWING + TXO (+ CONTINUE for text and formatting runs), and
// after all shapes one NOTE record per note ties cell and object together. The Office drawing
// records nest by byte length across those BIFF records, so the container lengths count the
// bytes of every later shape.
void WriteXlsDrawingGroup(BiffStream& globals, qsizetype noteCount);
void WriteXlsNotes(BiffStream& sheet, const std::vector<XlsNote>& notes);

} // namespace kelvaro
