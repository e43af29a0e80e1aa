#include "settings/MainSettings.h"

#include "io/IniFile.h"

namespace kelvaro {

namespace {

struct BoolKey {
    const char* section;
    const char* key;
    bool ScanOptions::*option;
};

// The check boxes the analysis reads and their keys.
const BoolKey boolKeys[] = {
    {"Names", "CheckForDirsName", &ScanOptions::chbDirName},
    {"Names", "CheckForTRacksName", &ScanOptions::chbFileName},
    {"Names", "CheckForImgNameInCue", &ScanOptions::chbImgNameInCue},
    {"Names", "LeadZero", &ScanOptions::cbTrkLeadZero},
    {"ControlTags", "Art1", &ScanOptions::chbArt_v1},
    {"ControlTags", "Alb1", &ScanOptions::chbAlb_v1},
    {"ControlTags", "Year1", &ScanOptions::chbYear_v1},
    {"ControlTags", "Number1", &ScanOptions::chbNumber_v1},
    {"ControlTags", "Title1", &ScanOptions::chbTitle_v1},
    {"ControlTags", "Genre1", &ScanOptions::chbGenre1},
    {"ControlTags", "Comment1", &ScanOptions::chbComment_v1},
    {"ControlTags", "Art2", &ScanOptions::chbArt_v2},
    {"ControlTags", "Alb2", &ScanOptions::chbAlb_v2},
    {"ControlTags", "Year2", &ScanOptions::chbYear_v2},
    {"ControlTags", "Number2", &ScanOptions::chbNumber_v2},
    {"ControlTags", "Title2", &ScanOptions::chbTitle_v2},
    {"ControlTags", "Genre2", &ScanOptions::chbGenre2},
    {"ControlTags", "Comment2", &ScanOptions::chbComment_v2},
    {"ControlTags", "Url", &ScanOptions::chbUrl_v2},
    {"Scaner", "AutoMask", &ScanOptions::chbAutoMaskPath},
    {"Scaner", "OnlyVBR", &ScanOptions::chbVBRView},
    {"Scaner", "HighlightBitr", &ScanOptions::chbHighlightBitr},
    {"Scaner", "ExtModeInfo", &ScanOptions::chbExtModeInfo},
    {"Scaner", "LostTracksControl", &ScanOptions::chbTracksPropusk},
    {"Scaner", "TrackNamesToComments", &ScanOptions::chbGetNamesToComments},
    {"Scaner", "FullAlbumSize", &ScanOptions::chbSizeA},
    {"Scaner", "Mix_In_Art_1", &ScanOptions::chbMix_Art_1},
    {"Scaner", "Mix_In_Alb_1", &ScanOptions::chbMix_Alb_1},
    {"Scaner", "Mix_In_Year_1", &ScanOptions::chbMix_Year_1},
    {"Scaner", "Mix_In_Genre_1", &ScanOptions::chbMix_Genre_1},
    {"Scaner", "Mix_In_Comm_1", &ScanOptions::chbMix_Comm_1},
    {"Scaner", "Mix_In_Art_2", &ScanOptions::chbMix_Art_2},
    {"Scaner", "Mix_In_Alb_2", &ScanOptions::chbMix_Alb_2},
    {"Scaner", "Mix_In_Year_2", &ScanOptions::chbMix_Year_2},
    {"Scaner", "Mix_In_Genre_2", &ScanOptions::chbMix_Genre_2},
    {"Scaner", "Mix_In_Comm_2", &ScanOptions::chbMix_Comm_2},
    {"Scaner", "Mix_In_Url_2", &ScanOptions::chbMix_Url_2},
    {"Scaner", "Mix_In_Mode", &ScanOptions::chbMix_Mode},
    {"Scaner", "Mix_In_Codec", &ScanOptions::chbMix_Codec},
    {"Scaner", "Mix_In_Media", &ScanOptions::chbMix_Media},
    {"Scaner", "Mix_In_Bitrate", &ScanOptions::chbMix_Bitrate},
};

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// A mask list section: every key in file order, whatever its name; one default item when the
// section is empty.
QStringList readMaskList(const IniFile& ini, const char* section, const QString& itemDefault)
{
    QStringList items;
    for (const QString& key : ini.keys(latin(section)))
        items.append(ini.readString(latin(section), key, itemDefault));
    if (items.isEmpty())
        items.append(itemDefault);
    return items;
}

// The text a mask combo box shows: its selected item, nothing when the stored index is outside the list.
QString selectedMask(const QStringList& items, int index)
{
    return index >= 0 && index < items.size() ? items[index] : QString();
}

} // namespace

MainSettings MainSettings::Load(const IniFile& ini)
{
    MainSettings s;
    s.scanOnStart = ini.readBool(QStringLiteral("Other"), QStringLiteral("ScanOnStart"), s.scanOnStart);
    s.lastScanPath = ini.readString(QStringLiteral("Scaner"), QStringLiteral("LastScanPath"), QString());

    // Every key of [GridHeaders] counts, in file order, whatever it is called.
    QStringList order;
    const QString headers = QStringLiteral("GridHeaders");
    for (const QString& key : ini.keys(headers))
        order.append(ini.readString(headers, key, QString()));
    if (IsValidColumnOrder(order))
        s.columnOrder = order;

    const ColumnVisibility defaults;
    for (const ColumnBox& box : ColumnBoxes()) {
        if (box.settingsKey)
            s.columns.*box.flag = ini.readBool(QStringLiteral("GridColsVisible"), QString::fromLatin1(box.settingsKey),
                                               defaults.*box.flag);
    }
    for (const BoolKey& b : boolKeys)
        s.scan.*b.option = ini.readBool(latin(b.section), latin(b.key), s.scan.*b.option);

    const QString scaner = QStringLiteral("Scaner");
    ScanOptions& o = s.scan;
    o.rgFormatTime = static_cast<TimeFormat>(ini.readInt(scaner, QStringLiteral("FormatTime"), static_cast<int>(o.rgFormatTime)));
    o.rgFormatSize = static_cast<SizeFormat>(ini.readInt(scaner, QStringLiteral("FormatSize"), static_cast<int>(o.rgFormatSize)));
    o.cbbRoundSize = static_cast<SizeRounding>(ini.readInt(scaner, QStringLiteral("RoundSizeEx"), static_cast<int>(o.cbbRoundSize)));
    o.rgTrkExtReg = ini.readInt(scaner, QStringLiteral("CaseOfExtensions"), o.rgTrkExtReg);
    o.cbFormatDate = ini.readInt(scaner, QStringLiteral("FormatDate"), o.cbFormatDate);
    o.edBitrValue = ini.readString(scaner, QStringLiteral("HighlightBitrValue"), o.edBitrValue);

    const QString pathMask = QStringLiteral("%B - %Y - %A");
    s.generatorMasks = readMaskList(ini, "ScanerAlbPathMasks", pathMask);
    s.folderMasks = readMaskList(ini, "DirsNames", pathMask);
    s.trackMasks = readMaskList(ini, "TracksNames", QStringLiteral("%N - %T"));
    s.imageMasks = readMaskList(ini, "ImageNames", pathMask);
    s.generatorMaskItem = ini.readInt(scaner, QStringLiteral("AlbMaskPathItem"), 0);
    s.folderMaskItem = ini.readInt(QStringLiteral("Names"), QStringLiteral("DirNameMaskItem"), 0);
    s.trackMaskItem = ini.readInt(QStringLiteral("Names"), QStringLiteral("FileNameMaskItem"), 0);
    s.imageMaskItem = ini.readInt(QStringLiteral("Names"), QStringLiteral("ImageNameMaskItem"), 0);
    o.generatorMasks = s.generatorMasks;
    o.cbGetAlbFromPath = selectedMask(s.generatorMasks, s.generatorMaskItem);
    o.cbbAlbNameMasks = selectedMask(s.folderMasks, s.folderMaskItem);
    o.cbbTrkNameMasks = selectedMask(s.trackMasks, s.trackMaskItem);
    o.cbImageNameMasks = selectedMask(s.imageMasks, s.imageMaskItem);
    return s;
}

} // namespace kelvaro
