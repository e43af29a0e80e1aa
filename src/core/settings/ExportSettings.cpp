#include "settings/ExportSettings.h"

#include "io/IniFile.h"
#include "settings/ColorText.h"

namespace kelvaro {

namespace {

const QString formSection = QStringLiteral("fmExport");
const QString headersSection = QStringLiteral("ExportGridHeaders");
const QString visibleSection = QStringLiteral("GridExpColsVisible");
const QString exportSection = QStringLiteral("Export");
const QString sizesSection = QStringLiteral("GridExpColsSizes");

// The colour options of [Export] with their keys.
struct ColorKey {
    const char* key;
    ExportRgb HtmlOptions::*color;
};
constexpr ColorKey colorKeys[] = {
    {"CaptionColor", &HtmlOptions::captionColor},     {"BGColor", &HtmlOptions::pageBackground},
    {"HeadBGColor", &HtmlOptions::headerBackground},  {"TableBGColor", &HtmlOptions::cellBackground},
    {"HeadFontColor", &HtmlOptions::headerTextColor}, {"TableFontColor", &HtmlOptions::cellTextColor},
    {"BorderColor", &HtmlOptions::gridLineColor},
};

struct FlagKey {
    const char* key;
    bool HtmlOptions::*flag;
};
constexpr FlagKey styleKeys[] = {
    {"CaptionItalic", &HtmlOptions::captionItalic}, {"CaptionUnderline", &HtmlOptions::captionUnderline},
    {"HeadItalic", &HtmlOptions::headerItalic},     {"HeadUnderline", &HtmlOptions::headerUnderline},
    {"TableItalic", &HtmlOptions::cellItalic},      {"TableUnderline", &HtmlOptions::cellUnderline},
};

// Each alignment group is stored as three button states, "<Group>AlignLeft", "...Center", "...Right".
struct AlignKey {
    const char* group;
    HtmlAlign HtmlOptions::*align;
};
constexpr AlignKey alignKeys[] = {
    {"Caption", &HtmlOptions::captionAlign}, {"Head", &HtmlOptions::headerAlign}, {"Table", &HtmlOptions::cellAlign},
};
constexpr std::pair<const char*, HtmlAlign> alignButtons[] = {
    {"AlignLeft", HtmlAlign::Left}, {"AlignCenter", HtmlAlign::Center}, {"AlignRight", HtmlAlign::Right},
};

QString key(const char* text)
{
    return QString::fromLatin1(text);
}

// A stored index outside its list gives the default.
template <typename Enum>
Enum readChoice(const IniFile& ini, const char* name, Enum defaultValue, int count)
{
    const int value = ini.readInt(exportSection, key(name), static_cast<int>(defaultValue));
    return value >= 0 && value < count ? static_cast<Enum>(value) : defaultValue;
}

} // namespace

ExportSettings ExportSettings::Load(const IniFile& ini)
{
    ExportSettings s;
    s.height = ini.readInt(formSection, QStringLiteral("Height"), s.height);
    s.width = ini.readInt(formSection, QStringLiteral("Width"), s.width);

    QStringList order;
    for (const QString& k : ini.keys(headersSection))
        order.append(ini.readString(headersSection, k));
    if (IsValidExportColumnOrder(order))
        s.columnOrder = order;

    for (const ExportColumnBox& box : ExportColumnBoxes())
        s.columns.*box.flag = ini.readBool(visibleSection, key(box.settingsKey), true);

    HtmlOptions& h = s.html;
    s.execute = ini.readBool(exportSection, QStringLiteral("Execute"), s.execute);
    h.title = ini.readString(exportSection, QStringLiteral("TitleText"), h.title);
    h.caption = ini.readString(exportSection, QStringLiteral("CaptionText"), h.caption);
    for (const ColorKey& c : colorKeys) {
        if (const auto rgb = ColorFromText(ini.readString(exportSection, key(c.key))))
            h.*c.color = *rgb;
    }
    h.compress = ini.readBool(exportSection, QStringLiteral("LineFolding"), h.compress);
    h.rules = readChoice(ini, "Lines", h.rules, 4);
    for (const AlignKey& a : alignKeys) {
        const HtmlAlign defaultAlign = h.*a.align;
        h.*a.align = HtmlAlign::None;
        for (const auto& [suffix, align] : alignButtons) {
            if (ini.readBool(exportSection, key(a.group) + key(suffix), align == defaultAlign)) {
                h.*a.align = align;
                break;
            }
        }
    }
    // The header group is a radio group with one button always down.
    if (h.headerAlign == HtmlAlign::None)
        h.headerAlign = HtmlAlign::Center;
    for (const FlagKey& f : styleKeys)
        h.*f.flag = ini.readBool(exportSection, key(f.key), h.*f.flag);

    s.mainData = readChoice(ini, "MainData", s.mainData, 4);
    s.genreData = readChoice(ini, "GenreData", s.genreData, 3);
    s.caseMode = readChoice(ini, "Register", s.caseMode, 5);
    s.correctRoman = ini.readBool(exportSection, QStringLiteral("Correct Roman"), s.correctRoman);
    s.showPanel = ini.readBool(exportSection, QStringLiteral("ShowPanel"), s.showPanel);
    s.lastPathToExport = ini.readString(exportSection, QStringLiteral("LastPathToExport"));
    s.showSettingsPanel = ini.readBool(exportSection, QStringLiteral("ShowSettingsPanel"), s.showSettingsPanel);
    s.activeSettingsPage = ini.readInt(exportSection, QStringLiteral("ExpSettingsIDX"), s.activeSettingsPage);

    for (int c = 0; c < ExportColumnCount; ++c) {
        const int width = ini.readInt(sizesSection, QStringLiteral("Col%1").arg(c), -1);
        s.columnWidths[c] = width > 0 ? width : -1;
    }
    return s;
}

void ExportSettings::Save(IniFile& ini) const
{
    ini.writeInt(formSection, QStringLiteral("Height"), height);
    ini.writeInt(formSection, QStringLiteral("Width"), width);

    ini.eraseSection(headersSection);
    for (int i = 0; i < columnOrder.size(); ++i)
        ini.writeString(headersSection, QStringLiteral("Column%1").arg(i), columnOrder[i]);

    for (const ExportColumnBox& box : ExportColumnBoxes())
        ini.writeBool(visibleSection, key(box.settingsKey), columns.*box.flag);

    const HtmlOptions& h = html;
    ini.writeBool(exportSection, QStringLiteral("Execute"), execute);
    ini.writeString(exportSection, QStringLiteral("TitleText"), h.title);
    ini.writeString(exportSection, QStringLiteral("CaptionText"), h.caption);
    for (const ColorKey& c : colorKeys)
        ini.writeString(exportSection, key(c.key), ColorText(h.*c.color));
    ini.writeBool(exportSection, QStringLiteral("LineFolding"), h.compress);
    ini.writeInt(exportSection, QStringLiteral("Lines"), static_cast<int>(h.rules));
    for (const AlignKey& a : alignKeys) {
        for (const auto& [suffix, align] : alignButtons)
            ini.writeBool(exportSection, key(a.group) + key(suffix), h.*a.align == align);
    }
    for (const FlagKey& f : styleKeys)
        ini.writeBool(exportSection, key(f.key), h.*f.flag);
    ini.writeInt(exportSection, QStringLiteral("MainData"), static_cast<int>(mainData));
    ini.writeInt(exportSection, QStringLiteral("GenreData"), static_cast<int>(genreData));
    ini.writeInt(exportSection, QStringLiteral("Register"), static_cast<int>(caseMode));
    ini.writeBool(exportSection, QStringLiteral("Correct Roman"), correctRoman);
    ini.writeBool(exportSection, QStringLiteral("ShowPanel"), showPanel);
    ini.writeString(exportSection, QStringLiteral("LastPathToExport"), lastPathToExport);
    ini.writeBool(exportSection, QStringLiteral("ShowSettingsPanel"), showSettingsPanel);
    ini.writeInt(exportSection, QStringLiteral("ExpSettingsIDX"), activeSettingsPage);

    for (int c = 0; c < ExportColumnCount; ++c) {
        if (columnWidths[c] > 0)
            ini.writeInt(sizesSection, QStringLiteral("Col%1").arg(c), columnWidths[c]);
    }
}

} // namespace kelvaro
