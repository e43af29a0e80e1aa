/*
 * Fills and reads colour combo boxes whose items carry each colour packed into one int as item
 * data. A colour is then found again by that number, not by its name.
 */
#include "ColorCombo.h"

#include "settings/ColorText.h"

#include <QColor>
#include <QComboBox>
#include <QPixmap>

namespace kelvaro {

namespace {

int packed(ExportRgb c)
{
    // Packs as 0xRRGGBB: red 255, green 128 and blue 0 give 16744448.
    return c.red << 16 | c.green << 8 | c.blue;
}

void addColor(QComboBox* combo, const QString& name, ExportRgb color)
{
    QPixmap swatch(16, 12);
    swatch.fill(QColor(color.red, color.green, color.blue));
    combo->addItem(QIcon(swatch), name, packed(color));
}

} // namespace

void FillColorCombo(QComboBox* combo)
{
    combo->clear();
    for (const NamedColor& c : NamedColors())
        addColor(combo, QString::fromLatin1(c.name), c.rgb);
}

void SetComboColor(QComboBox* combo, ExportRgb color)
{
    int index = combo->findData(packed(color));
    // A colour that no item carries is appended under its text form and then selected.
    if (index < 0) {
        addColor(combo, ColorText(color), color);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

ExportRgb ComboColor(const QComboBox* combo)
{
    const int value = combo->currentData().toInt();
    return {value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF};
}

} // namespace kelvaro
