/*
 * Converts between stored colour texts and RGB values. A text is read as a name from either table,
 * or as a number in the 00BBGGRR layout written as "$" hex or as decimal. Writing looks only at
 * the named table, so a system colour read in is saved back under a named colour of the same value
 * or as "$" hex.
 */
#include "settings/ColorText.h"

#include <array>

namespace kelvaro {

namespace {

// NamedColors hands this table out as it stands, so its order is the order a colour list shows.
constexpr std::array<NamedColor, 20> named = {{
    {"clBlack", {0, 0, 0}},       {"clMaroon", {128, 0, 0}},      {"clGreen", {0, 128, 0}},
    {"clOlive", {128, 128, 0}},   {"clNavy", {0, 0, 128}},        {"clPurple", {128, 0, 128}},
    {"clTeal", {0, 128, 128}},    {"clGray", {128, 128, 128}},    {"clSilver", {192, 192, 192}},
    {"clRed", {255, 0, 0}},       {"clLime", {0, 255, 0}},        {"clYellow", {255, 255, 0}},
    {"clBlue", {0, 0, 255}},      {"clFuchsia", {255, 0, 255}},   {"clAqua", {0, 255, 255}},
    {"clWhite", {255, 255, 255}}, {"clMoneyGreen", {192, 220, 192}}, {"clSkyBlue", {166, 202, 240}},
    {"clCream", {255, 251, 240}}, {"clMedGray", {160, 160, 164}},
}};

// System colours at the values of a default desktop; a stored system colour is read as these.
constexpr std::array<NamedColor, 16> system = {{
    {"clWindow", {255, 255, 255}},      {"clWindowText", {0, 0, 0}},
    {"clBtnFace", {240, 240, 240}},     {"clBtnText", {0, 0, 0}},
    {"clBtnShadow", {160, 160, 160}},   {"clBtnHighlight", {255, 255, 255}},
    {"clHighlight", {51, 153, 255}},    {"clHighlightText", {255, 255, 255}},
    {"clInfoBk", {255, 255, 225}},      {"clInfoText", {0, 0, 0}},
    {"clGrayText", {109, 109, 109}},    {"clMenu", {240, 240, 240}},
    {"clMenuText", {0, 0, 0}},          {"clActiveCaption", {153, 180, 209}},
    {"clInactiveCaption", {191, 205, 219}}, {"clBackground", {0, 0, 0}},
}};

ExportRgb fromBgr(quint32 value)
{
    // The low byte is red: 0x00FF8000 gives red 0, green 128, blue 255; the top byte is dropped.
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF), static_cast<int>((value >> 16) & 0xFF)};
}

} // namespace

std::span<const NamedColor> NamedColors()
{
    return named;
}

std::optional<ExportRgb> ColorFromText(const QString& text)
{
    const QString t = text.trimmed();
    // Named colours are searched before system ones, case-insensitively after trimming, so " CLRED
    // " matches clRed.
    for (std::span<const NamedColor> list : {std::span<const NamedColor>(named), std::span<const NamedColor>(system)}) {
        for (const NamedColor& c : list) {
            if (t.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
                return c.rgb;
        }
    }
    bool ok = false;
    // "$0000FF" and "255" both give 255, which is pure red; text that is not a number, or that
    // does not fit 32 bits, gives nothing.
    const quint32 value = t.startsWith(u'$') ? t.mid(1).toUInt(&ok, 16) : t.toUInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return fromBgr(value);
}

QString ColorText(ExportRgb color)
{
    for (const NamedColor& c : named) {
        if (c.rgb == color)
            return QString::fromLatin1(c.name);
    }
    // Red 255, green 128, blue 0 pack to 0x000080FF and print as "$000080FF"; toUpper changes only
    // the hex letters.
    const quint32 bgr = static_cast<quint32>(color.red) | static_cast<quint32>(color.green) << 8 | static_cast<quint32>(color.blue) << 16;
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace kelvaro
