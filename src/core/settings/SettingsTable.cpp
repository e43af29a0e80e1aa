/*
 * Walks a settings table and moves each bound value between the INI file and the program, with one
 * std::visit branch per kind of binding. Reading passes each scalar's current value as its
 * default, so a table must be read only after its values hold their defaults. A list or a width
 * set owns a whole section instead of a single key. Writing mirrors reading, except that a list is
 * rewritten from scratch and unknown widths are left out.
 */
#include "settings/SettingsTable.h"

#include "io/IniFile.h"

namespace kelvaro {

namespace {

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// Width keys are Col plus the column position; for example, position 3 gives Col3.
QString widthKey(qsizetype position)
{
    return QStringLiteral("Col%1").arg(position);
}

// Merges the lambdas below into one visitor, so each variant alternative picks the lambda whose
// parameter matches it.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang before 17 does not deduce an aggregate's template arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

void ReadSettings(const IniFile& ini, const SettingsTable& table)
{
    for (const StoredSetting& setting : table) {
        const QString section = latin(setting.section);
        const QString key = latin(setting.key);
        std::visit(Overloaded{
                       [&](bool* value) { *value = ini.readBool(section, key, *value); },
                       [&](int* value) { *value = ini.readInt(section, key, *value); },
                       [&](QString* value) { *value = ini.readString(section, key, *value); },
                       [&](const StoredInt& value) { value.set(ini.readInt(section, key, value.get())); },
                       [&](const StoredText& value) { value.set(ini.readString(section, key, value.get())); },
                       [&](const StoredList& list) {
                           QStringList items;
                           for (const QString& name : ini.keys(section))
                               items.append(ini.readString(section, name));
                           // An empty section or a rejected list falls back as a whole; read items
                           // are never merged with the fallback.
                           const bool usable = !items.isEmpty() && (!list.isValid || list.isValid(items));
                           *list.items = usable ? items : list.fallback;
                       },
                       [&](const StoredWidths& stored) {
                           // Only as many widths as the list already holds are read: with five
                           // entries, a stored Col7 is ignored. A missing key keeps the entry's
                           // current value.
                           for (qsizetype i = 0; i < stored.widths->size(); ++i)
                               (*stored.widths)[i] = ini.readInt(section, widthKey(i), (*stored.widths)[i]);
                       },
                   },
                   setting.value);
    }
}

void WriteSettings(IniFile& ini, const SettingsTable& table)
{
    for (const StoredSetting& setting : table) {
        const QString section = latin(setting.section);
        const QString key = latin(setting.key);
        std::visit(Overloaded{
                       [&](bool* value) { ini.writeBool(section, key, *value); },
                       [&](int* value) { ini.writeInt(section, key, *value); },
                       [&](QString* value) { ini.writeString(section, key, *value); },
                       [&](const StoredInt& value) { ini.writeInt(section, key, value.get()); },
                       [&](const StoredText& value) { ini.writeString(section, key, value.get()); },
                       [&](const StoredList& list) {
                           // Erasing first drops the keys of items that are gone; without it, a
                           // list that shrank from five items to three would read back with five.
                           ini.eraseSection(section);
                           for (qsizetype i = 0; i < list.items->size(); ++i)
                               ini.writeString(section, latin(list.prefix) + QString::number(i), list.items->at(i));
                       },
                       [&](const StoredWidths& stored) {
                           for (qsizetype i = 0; i < stored.widths->size(); ++i) {
                               // A negative width gets no key, so on the next read that entry
                               // keeps whatever value the list holds then.
                               if (stored.widths->at(i) >= 0)
                                   ini.writeInt(section, widthKey(i), stored.widths->at(i));
                           }
                       },
                   },
                   setting.value);
    }
}

} // namespace kelvaro
