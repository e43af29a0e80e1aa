#include "settings/ExportSettings.h"

#include "io/IniFile.h"
#include "settings/ColorText.h"

namespace kelvaro {

namespace {

// A colour stored as a colour name or "$00BBGGRR"; an unreadable one keeps the default.
StoredText colorSetting(ExportRgb& color)
{
    return {[&color] { return ColorText(color); },
            [&color](const QString& text) {
                if (const auto rgb = ColorFromText(text))
                    color = *rgb;
            }};
}

// A choice of `count` items stored as its index; an index outside the list keeps the default.
template <typename Enum>
StoredInt choiceSetting(Enum& choice, int count)
{
    return {[&choice] { return static_cast<int>(choice); },
            [&choice, count](int value) {
                if (value >= 0 && value < count)
                    choice = static_cast<Enum>(value);
            }};
}

// One button of an alignment group, stored as whether it is down. Reading the three buttons of a
// group in turn leaves the last one stored down, or none when all are stored up.
StoredInt alignButtonSetting(HtmlAlign& align, HtmlAlign button)
{
    return {[&align, button] { return align == button ? 1 : 0; },
            [&align, button](int down) {
                if (down)
                    align = button;
                else if (align == button)
                    align = HtmlAlign::None;
            }};
}

} // namespace

SettingsTable ExportSettings::table()
{
    HtmlOptions& h = html;
    SettingsTable t = {
        {"fmExport", "Height", &height},
        {"fmExport", "Width", &width},
        {"ExportGridHeaders", nullptr, StoredList{&columnOrder, "Column", DefaultExportColumnOrder(), &IsValidExportColumnOrder}},
    };
    for (const ExportColumnBox& box : ExportColumnBoxes())
        t.push_back({"GridExpColsVisible", box.settingsKey, &(columns.*box.flag)});
    const SettingsTable exportKeys = {
        {"Export", "Execute", &execute},
        {"Export", "TitleText", &h.title},
        {"Export", "CaptionText", &h.caption},
        {"Export", "CaptionColor", colorSetting(h.captionColor)},
        {"Export", "BGColor", colorSetting(h.pageBackground)},
        {"Export", "HeadBGColor", colorSetting(h.headerBackground)},
        {"Export", "TableBGColor", colorSetting(h.cellBackground)},
        {"Export", "HeadFontColor", colorSetting(h.headerTextColor)},
        {"Export", "TableFontColor", colorSetting(h.cellTextColor)},
        {"Export", "BorderColor", colorSetting(h.gridLineColor)},
        {"Export", "LineFolding", &h.compress},
        {"Export", "Lines", choiceSetting(h.rules, 4)},
        {"Export", "CaptionAlignLeft", alignButtonSetting(h.captionAlign, HtmlAlign::Left)},
        {"Export", "CaptionAlignCenter", alignButtonSetting(h.captionAlign, HtmlAlign::Center)},
        {"Export", "CaptionAlignRight", alignButtonSetting(h.captionAlign, HtmlAlign::Right)},
        {"Export", "CaptionItalic", &h.captionItalic},
        {"Export", "CaptionUnderline", &h.captionUnderline},
        {"Export", "HeadAlignLeft", alignButtonSetting(h.headerAlign, HtmlAlign::Left)},
        {"Export", "HeadAlignCenter", alignButtonSetting(h.headerAlign, HtmlAlign::Center)},
        {"Export", "HeadAlignRight", alignButtonSetting(h.headerAlign, HtmlAlign::Right)},
        {"Export", "HeadItalic", &h.headerItalic},
        {"Export", "HeadUnderline", &h.headerUnderline},
        {"Export", "TableAlignLeft", alignButtonSetting(h.cellAlign, HtmlAlign::Left)},
        {"Export", "TableAlignCenter", alignButtonSetting(h.cellAlign, HtmlAlign::Center)},
        {"Export", "TableAlignRight", alignButtonSetting(h.cellAlign, HtmlAlign::Right)},
        {"Export", "TableItalic", &h.cellItalic},
        {"Export", "TableUnderline", &h.cellUnderline},
        {"Export", "MainData", choiceSetting(mainData, 4)},
        {"Export", "GenreData", choiceSetting(genreData, 3)},
        {"Export", "Register", choiceSetting(caseMode, 5)},
        {"Export", "Correct Roman", &correctRoman}, // the key holds a space
        {"Export", "ShowPanel", &showPanel},
        {"Export", "LastPathToExport", &lastPathToExport},
        {"Export", "ShowSettingsPanel", &showSettingsPanel},
        {"Export", "ExpSettingsIDX", &activeSettingsPage},
        {"GridExpColsSizes", nullptr, StoredWidths{&columnWidths}},
    };
    t.insert(t.end(), exportKeys.begin(), exportKeys.end());
    return t;
}

ExportSettings ExportSettings::Load(const IniFile& ini)
{
    ExportSettings s;
    ReadSettings(ini, s.table());
    // The header group is a radio group: one of its buttons is always down.
    if (s.html.headerAlign == HtmlAlign::None)
        s.html.headerAlign = HtmlAlign::Center;
    for (int& width : s.columnWidths) {
        if (width <= 0)
            width = -1;
    }
    return s;
}

void ExportSettings::Save(IniFile& ini) const
{
    ExportSettings stored = *this;
    WriteSettings(ini, stored.table());
}

} // namespace kelvaro
