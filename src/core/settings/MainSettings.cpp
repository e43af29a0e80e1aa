#include "settings/MainSettings.h"

#include "io/IniFile.h"

namespace kelvaro {

namespace {

// The text a mask combo box shows: its selected item, nothing when the stored index is outside the list.
QString selectedMask(const QStringList& items, int index)
{
    return index >= 0 && index < items.size() ? items[index] : QString();
}

// An enumeration stored as its number.
template <typename Enum>
StoredInt choice(Enum& value)
{
    return StoredInt{[&value] { return static_cast<int>(value); }, [&value](int stored) { value = static_cast<Enum>(stored); }};
}

StoredList maskList(QStringList& items, const char* prefix, const QString& itemDefault)
{
    return StoredList{&items, prefix, {itemDefault}};
}

} // namespace

SettingsTable MainSettings::table()
{
    ScanOptions& o = scan;
    ColumnVisibility& c = columns;
    const QString pathMask = QStringLiteral("%B - %Y - %A");
    // The order in which the window has always written its file: a new file looks the same.
    // Some key names are misspelt ("CheckForTRacksName", "LedZero"); they are the file format.
    return {
        {"fmScaner", "Height", &height},
        {"fmScaner", "Width", &width},
        {"GridHeaders", nullptr, StoredList{&columnOrder, "Column", DefaultColumnOrder(), &IsValidColumnOrder}},

        {"GridColsVisible", "Tags_v1", &c.chb_v1},
        {"GridColsVisible", "Genre_v1", &c.chbGenre_1},
        {"GridColsVisible", "Comment_v1", &c.chbComment_1},
        {"GridColsVisible", "Tags_v2", &c.chb_v2},
        {"GridColsVisible", "Genre_v2", &c.chbGenre_2},
        {"GridColsVisible", "Comment_v2", &c.chbComment_2},
        {"GridColsVisible", "Url_v2", &c.chbUrl_2},
        {"GridColsVisible", "FromPath", &c.chbFromPath},
        {"GridColsVisible", "ID", &c.chbID},
        {"GridColsVisible", "Date", &c.chbDate},
        {"GridColsVisible", "Media", &c.chbMedia},
        {"GridColsVisible", "Bitrate", &c.chbBitrate},
        {"GridColsVisible", "BitrValue", &c.chbBitrValue},
        {"GridColsVisible", "BitrType", &c.chbBitrType},
        {"GridColsVisible", "Codec", &c.chbCodec},
        {"GridColsVisible", "Size", &c.chbSize},
        {"GridColsVisible", "Time", &c.chbTime},
        {"GridColsVisible", "Tracks", &c.chbTracks},
        {"GridColsVisible", "Note", &c.chbNote},
        {"GridColsVisible", "Path", &c.chbPath},
        {"GridColsVisible", "Blank", &c.chbBlank},
        {"GridColsVisible", "Mode", &c.chbMode},

        {"Other", "AppHintsShow", &appHintsShow},
        {"Other", "GridHintsShow", &gridHintsShow},
        {"Other", "ScanOnStart", &scanOnStart},
        {"Other", "ExtEditorPath", &extEditorPath},
        {"Other", "ExtPlayerPath", &extPlayerPath},

        {"Names", "CheckForDirsName", &o.chbDirName},
        {"Names", "CheckForTRacksName", &o.chbFileName},
        {"Names", "CheckForImgNameInCue", &o.chbImgNameInCue},
        {"Names", "LeadZero", &o.cbTrkLeadZero},
        {"Scaner", "AutoMask", &o.chbAutoMaskPath},

        {"ControlTags", "Art1", &o.chbArt_v1},
        {"ControlTags", "Alb1", &o.chbAlb_v1},
        {"ControlTags", "Year1", &o.chbYear_v1},
        {"ControlTags", "Number1", &o.chbNumber_v1},
        {"ControlTags", "Title1", &o.chbTitle_v1},
        {"ControlTags", "Genre1", &o.chbGenre1},
        {"ControlTags", "Comment1", &o.chbComment_v1},
        {"ControlTags", "Art2", &o.chbArt_v2},
        {"ControlTags", "Alb2", &o.chbAlb_v2},
        {"ControlTags", "Year2", &o.chbYear_v2},
        {"ControlTags", "Number2", &o.chbNumber_v2},
        {"ControlTags", "Title2", &o.chbTitle_v2},
        {"ControlTags", "Genre2", &o.chbGenre2},
        {"ControlTags", "Comment2", &o.chbComment_v2},
        {"ControlTags", "Url", &o.chbUrl_v2},
        {"ControlTags", "LedZero", &ledZero},

        {"ScanerAlbPathMasks", nullptr, maskList(generatorMasks, "Mask", pathMask)},
        {"Scaner", "AlbMaskPathItem", &generatorMaskItem},
        {"DirsNames", nullptr, maskList(folderMasks, "DirMask", pathMask)},
        {"Names", "DirNameMaskItem", &folderMaskItem},
        {"TracksNames", nullptr, maskList(trackMasks, "FileMask", QStringLiteral("%N - %T"))},
        {"Names", "FileNameMaskItem", &trackMaskItem},
        {"ImageNames", nullptr, maskList(imageMasks, "FileMask", pathMask)},
        {"Names", "ImageNameMaskItem", &imageMaskItem},

        {"Scaner", "FormatTime", choice(o.rgFormatTime)},
        {"Scaner", "FormatSize", choice(o.rgFormatSize)},
        {"Scaner", "OnlyVBR", &o.chbVBRView},
        {"Scaner", "CaseOfExtensions", &o.rgTrkExtReg},
        {"Scaner", "RightPanel", &rightPanel},
        {"Scaner", "HighlightBitr", &o.chbHighlightBitr},
        {"Scaner", "HighlightBitrValue", &o.edBitrValue},
        {"Scaner", "ExtModeInfo", &o.chbExtModeInfo},
        {"Scaner", "PlayCUEFile", &playCueFile},
        {"Scaner", "LostTracksControl", &o.chbTracksPropusk},
        {"Scaner", "RoundSizeEx", choice(o.cbbRoundSize)},
        {"Scaner", "TrackNamesToComments", &o.chbGetNamesToComments},
        {"Scaner", "FullAlbumSize", &o.chbSizeA},
        {"Scaner", "Mix_In_Art_1", &o.chbMix_Art_1},
        {"Scaner", "Mix_In_Alb_1", &o.chbMix_Alb_1},
        {"Scaner", "Mix_In_Year_1", &o.chbMix_Year_1},
        {"Scaner", "Mix_In_Genre_1", &o.chbMix_Genre_1},
        {"Scaner", "Mix_In_Comm_1", &o.chbMix_Comm_1},
        {"Scaner", "Mix_In_Art_2", &o.chbMix_Art_2},
        {"Scaner", "Mix_In_Alb_2", &o.chbMix_Alb_2},
        {"Scaner", "Mix_In_Year_2", &o.chbMix_Year_2},
        {"Scaner", "Mix_In_Genre_2", &o.chbMix_Genre_2},
        {"Scaner", "Mix_In_Comm_2", &o.chbMix_Comm_2},
        {"Scaner", "Mix_In_Url_2", &o.chbMix_Url_2},
        {"Scaner", "Mix_In_Mode", &o.chbMix_Mode},
        {"Scaner", "Mix_In_Codec", &o.chbMix_Codec},
        {"Scaner", "Mix_In_Media", &o.chbMix_Media},
        {"Scaner", "Mix_In_Bitrate", &o.chbMix_Bitrate},
        {"Scaner", "VisibleSettings", &visibleSettings},
        {"Scaner", "SettActiveIdx", &settActiveIdx},
        {"Scaner", "LastScanPath", &lastScanPath},
        {"Scaner", "FormatDate", &o.cbFormatDate},

        {"ScanGridSizes", nullptr, StoredWidths{&columnWidths}},
    };
}

MainSettings MainSettings::Load(const IniFile& ini)
{
    MainSettings s;
    ReadSettings(ini, s.table());
    ScanOptions& o = s.scan;
    o.generatorMasks = s.generatorMasks;
    o.cbGetAlbFromPath = selectedMask(s.generatorMasks, s.generatorMaskItem);
    o.cbbAlbNameMasks = selectedMask(s.folderMasks, s.folderMaskItem);
    o.cbbTrkNameMasks = selectedMask(s.trackMasks, s.trackMaskItem);
    o.cbImageNameMasks = selectedMask(s.imageMasks, s.imageMaskItem);
    return s;
}

void MainSettings::Save(IniFile& ini) const
{
    MainSettings stored = *this;
    if (stored.scan.edBitrValue.isEmpty())
        stored.scan.edBitrValue = QStringLiteral("128");
    WriteSettings(ini, stored.table());
}

MainSettings LoadMainSettingsFile(const QString& path)
{
    IniFile ini(path);
    ini.createIfMissing();
    return MainSettings::Load(ini);
}

bool SaveMainSettingsFile(const QString& path, const MainSettings& settings)
{
    IniFile ini(path);
    settings.Save(ini);
    return ini.save();
}

} // namespace kelvaro
