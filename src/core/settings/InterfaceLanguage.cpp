/*
 * Chooses the interface language and installs its translators. A --lang option on the command line
 * wins over the locale, and only a Russian locale keeps the Russian texts. Qt's own Russian
 * translation is optional, while English depends on the program's own translation file being found
 * and loaded.
 */
#include "settings/InterfaceLanguage.h"

#include "settings/ProgramFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kelvaro {

InterfaceLanguage LanguageOfLocale(const QLocale& locale)
{
    // Every language but Russian, the C locale included, gets English.
    return locale.language() == QLocale::Russian ? InterfaceLanguage::Russian : InterfaceLanguage::English;
}

QLocale MessageLocale()
{
    const QStringList languages = QLocale::system().uiLanguages();
    // Takes the first interface language, such as "ru-RU"; an empty list falls back to the system
    // locale itself.
    return languages.isEmpty() ? QLocale::system() : QLocale(languages.first());
}

std::optional<InterfaceLanguage> TakeLanguageOption(QStringList& arguments, const QLocale& locale, QString* error)
{
    std::optional<QString> value;
    // Only the first --lang is taken out; any later one stays among the arguments.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--lang")) {
            // A trailing "--lang" with no value is an error, and the arguments are left unchanged.
            if (i + 1 >= arguments.size()) {
                *error = QStringLiteral("--lang needs a value: ru or en");
                return std::nullopt;
            }
            value = arguments[i + 1];
            // The option and its value both leave the list, so later argument parsing never sees
            // them.
            arguments.remove(i, 2);
            break;
        }
        if (argument.startsWith(QLatin1String("--lang="))) {
            // "--lang=" is seven characters; "--lang=" alone leaves an empty value, which is
            // reported as an unknown language.
            value = argument.mid(7);
            arguments.remove(i);
            break;
        }
    }
    if (!value)
        return LanguageOfLocale(locale);
    if (*value == QLatin1String("ru"))
        return InterfaceLanguage::Russian;
    if (*value == QLatin1String("en"))
        return InterfaceLanguage::English;
    *error = QStringLiteral("unknown language \"%1\": use ru or en").arg(*value);
    return std::nullopt;
}

namespace {

bool InstallTranslator(QCoreApplication& application, const QString& file)
{
    // Parented to the application, so an installed translator lives as long as it; one that fails
    // to load is deleted at once.
    auto* translator = new QTranslator(&application);
    // FindProgramFile's result is empty when no file is found, which counts as failure here.
    if (file.isEmpty() || !translator->load(file)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool InstallInterfaceLanguage(QCoreApplication& application, InterfaceLanguage language, const QString& programFolder)
{
    if (language == InterfaceLanguage::Russian) {
        // Our texts are Russian already; Qt's own (Yes/No, file dialogs) come from Qt's
        // translations when the system has them.
        InstallTranslator(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm"));
        // Russian reports success whether or not Qt's translation loaded.
        return true;
    }
    return InstallTranslator(application, FindProgramFile(QStringLiteral("translations/kelvaro_en.qm"), programFolder));
}

} // namespace kelvaro
