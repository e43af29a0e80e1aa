#include "settings/MainSettings.h"

#include "io/IniFile.h"

namespace kelvaro {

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
    return s;
}

} // namespace kelvaro
