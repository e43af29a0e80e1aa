#pragma once

#include "export/ExportGrid.h"

#include <QString>

#include <optional>
#include <span>

namespace kelvaro {

struct NamedColor {
    const char* name; // "clBlack", ...
    ExportRgb rgb;
};

// The colours a colour list offers, by name, in the list's order.
std::span<const NamedColor> NamedColors();

// A stored colour: a colour name (the named colours and the system colours, the latter at their
// usual values), or "$" and hexadecimal digits of the form 00BBGGRR, or a decimal number of the
// same form. Nothing for any other text.
std::optional<ExportRgb> ColorFromText(const QString& text);

// The name of a named colour, otherwise "$00BBGGRR".
QString ColorText(ExportRgb color);

} // namespace kelvaro
