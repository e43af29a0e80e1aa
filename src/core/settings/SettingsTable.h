#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

namespace kelvaro {

class IniFile;

// A list kept as a section of its own: keys <prefix>0, <prefix>1, ... On reading every key of
// the section counts, in file order, whatever it is called; a section without keys, or a list
// the check rejects, gives the fallback. Writing erases the section and writes it whole, so the
// stored list is exactly the list of that moment.
struct StoredList {
    QStringList* items;
    const char* prefix;
    QStringList fallback;
    bool (*isValid)(const QStringList&) = nullptr;
};

// Column widths in pixels by column position, keys Col0, Col1, ...: as many as the list holds,
// -1 where no width is stored (the column keeps its designed width). Only known widths are
// written.
struct StoredWidths {
    QList<int>* widths;
};

// A value kept in another form than the key's: a choice held as an enumeration, a colour held
// as a number. Read gets the default from `get` and hands the stored value to `set`.
struct StoredInt {
    std::function<int()> get;
    std::function<void(int)> set;
};
struct StoredText {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// One line of a settings table: a key of Settings.ini bound to the value it loads and saves.
// Whatever the value holds before reading is its default (a missing key or a number that does
// not parse keeps it). Booleans are stored as 1 and 0, integers in decimal, strings as they are.
// A StoredList or StoredWidths takes the whole section; its key is not used.
struct StoredSetting {
    const char* section;
    const char* key;
    std::variant<bool*, int*, QString*, StoredInt, StoredText, StoredList, StoredWidths> value;
};

// A window's settings in the order they are written.
using SettingsTable = std::vector<StoredSetting>;

void ReadSettings(const IniFile& ini, const SettingsTable& table);

// Writes in table order. The file keeps the place of every key it already has; what is new goes
// after the last key of its section, and a new section at the end, so a new file has the
// table's order.
void WriteSettings(IniFile& ini, const SettingsTable& table);

} // namespace kelvaro
