/*
 * Reads the main window's options from the INI file into MainSettings, with each key falling back
 * to its member's default. A column order is taken only when valid as a whole, and each mask list
 * comes from a whole section in file order. The scan options' selected masks are worked out from
 * those lists and their stored indexes, so the lists must be read before the indexes are applied.
 */
#include "settings/MainSettings.h"

#include "io/IniFile.h"

#include <algorithm>

namespace kelvaro {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// A mask list section: every key in file order, whatever its name; one default item when the
// section is empty.
QStringList readMaskList(const IniFile& ini, const char* section, const QString& itemDefault)
{
    QStringList items;
    // Key names are ignored; each value is read under its own key, so the default stands in only
    // for a value that cannot be read.
    for (const QString& key : ini.keys(latin(section)))
        items.append(ini.readString(latin(section), key, itemDefault));
    // An empty or absent section still gives one item, so a mask list is never empty.
    if (items.isEmpty())
        items.append(itemDefault);
    return items;
}

// The text a mask combo box shows: its selected item, nothing when the stored index is outside the list.
QString selectedMask(const QStringList& items, int index)
{
    // Index 2 in a two-item list, or any negative index, gives an empty text.
    return index >= 0 && index < items.size() ? items[index] : QString();
}

} // namespace

MainSettings MainSettings::Load(const IniFile& ini)
{
    MainSettings s;
    s.scanOnStart = ini.readBool(QStringLiteral("Other"), QStringLiteral("ScanOnStart"), s.scanOnStart);
    // This path has no member default: a missing key gives an empty path.
    s.lastScanPath = ini.readString(QStringLiteral("Scaner"), QStringLiteral("LastScanPath"), QString());

    // Every key of [GridHeaders] counts, in file order, whatever it is called.
    QStringList order;
    const QString headers = QStringLiteral("GridHeaders");
    for (const QString& key : ini.keys(headers))
        order.append(ini.readString(headers, key, QString()));
    // An invalid order keeps the whole default order instead of mixing stored and default columns.
    if (IsValidColumnOrder(order))
        s.columnOrder = order;

    const ColumnVisibility defaults;
    for (const ColumnBox& box : ColumnBoxes()) {
        // Boxes without a settings key are not stored and keep their default.
        if (box.settingsKey)
            s.columns.*box.flag = ini.readBool(QStringLiteral("GridColsVisible"), QString::fromLatin1(box.settingsKey),
                                               defaults.*box.flag);
    }
    for (const OptionBox& box : OptionBoxes()) {
        // Option boxes without a key are not stored; the others read with the current option as
        // the default.
        if (box.key)
            s.scan.*box.option = ini.readBool(latin(box.section), latin(box.key), s.scan.*box.option);
    }

    const QString scaner = QStringLiteral("Scaner");
    ScanOptions& o = s.scan;
    // The choices are stored as their integer values; the current value, cast to int, is the
    // default.
    o.rgFormatTime = static_cast<TimeFormat>(ini.readInt(scaner, QStringLiteral("FormatTime"), static_cast<int>(o.rgFormatTime)));
    o.rgFormatSize = static_cast<SizeFormat>(ini.readInt(scaner, QStringLiteral("FormatSize"), static_cast<int>(o.rgFormatSize)));
    o.cbbRoundSize = static_cast<SizeRounding>(ini.readInt(scaner, QStringLiteral("RoundSizeEx"), static_cast<int>(o.cbbRoundSize)));
    o.rgTrkExtReg = ini.readInt(scaner, QStringLiteral("CaseOfExtensions"), o.rgTrkExtReg);
    o.cbFormatDate = ini.readInt(scaner, QStringLiteral("FormatDate"), o.cbFormatDate);
    o.edBitrValue = ini.readString(scaner, QStringLiteral("HighlightBitrValue"), o.edBitrValue);
    // A negative stored job count becomes 0.
    s.scanJobs = std::max(0, ini.readInt(scaner, QStringLiteral("ScanThreads"), s.scanJobs));

    // The default item shared by the album-path, folder and image lists.
    const QString pathMask = QStringLiteral("%B - %Y - %A");
    s.generatorMasks = readMaskList(ini, "ScanerAlbPathMasks", pathMask);
    s.folderMasks = readMaskList(ini, "DirsNames", pathMask);
    s.trackMasks = readMaskList(ini, "TracksNames", QStringLiteral("%N - %T"));
    s.imageMasks = readMaskList(ini, "ImageNames", pathMask);
    // Each selection defaults to index 0, the first item, which always exists.
    s.generatorMaskItem = ini.readInt(scaner, QStringLiteral("AlbMaskPathItem"), 0);
    s.folderMaskItem = ini.readInt(QStringLiteral("Names"), QStringLiteral("DirNameMaskItem"), 0);
    s.trackMaskItem = ini.readInt(QStringLiteral("Names"), QStringLiteral("FileNameMaskItem"), 0);
    s.imageMaskItem = ini.readInt(QStringLiteral("Names"), QStringLiteral("ImageNameMaskItem"), 0);
    // The scan options get the generator list whole as well as its selected item.
    o.generatorMasks = s.generatorMasks;
    o.cbGetAlbFromPath = selectedMask(s.generatorMasks, s.generatorMaskItem);
    o.cbbAlbNameMasks = selectedMask(s.folderMasks, s.folderMaskItem);
    o.cbbTrkNameMasks = selectedMask(s.trackMasks, s.trackMaskItem);
    o.cbImageNameMasks = selectedMask(s.imageMasks, s.imageMaskItem);
    return s;
}

} // namespace kelvaro
