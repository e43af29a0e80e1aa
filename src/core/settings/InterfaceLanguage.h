#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace kelvaro {

// The program's texts are written in Russian; every other language gets the English translation.
enum class InterfaceLanguage { Russian, English };

InterfaceLanguage LanguageOfLocale(const QLocale& locale);

// The locale the user wants messages in: the first of the system's interface languages, which on
// Linux come from LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. Numbers may follow another locale.
QLocale MessageLocale();

// Takes "--lang ru|en" (or "--lang=ru|en") out of the arguments. Returns the language asked for, the
// locale's language when the option is absent, or nothing with `error` set when the value is bad.
std::optional<InterfaceLanguage> TakeLanguageOption(QStringList& arguments, const QLocale& locale, QString* error);

// Installs the translation of the program's own texts (and Qt's standard buttons and dialogs) into
// the application. Russian needs no translation of our texts. Returns false when the translation
// file cannot be found or read; the program then speaks Russian.
bool InstallInterfaceLanguage(QCoreApplication& application, InterfaceLanguage language, const QString& programFolder);

} // namespace kelvaro
