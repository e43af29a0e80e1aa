#pragma once

#include "export/ExportGrid.h"

class QComboBox;

namespace kelvaro {

// A colour list: the named colours, each with a swatch; a colour that has no name is added as
// an item of its own so that it survives being shown and read back.
void FillColorCombo(QComboBox* combo);
void SetComboColor(QComboBox* combo, ExportRgb color);
ExportRgb ComboColor(const QComboBox* combo);

} // namespace kelvaro
