/*
 * Tests how the interface language is chosen and where program data files are found.
 * TakeLanguageOption removes --lang and its value, given separately or after =, from the arguments
 * and returns that language. Without the option the locale decides: a Russian locale gives
 * Russian, the German one gives English. An unknown or missing value gives no language and an
 * error text. FindProgramFile looks beside the executable first, then in usr/share/kelvaro.
 */
#include "settings/InterfaceLanguage.h"
#include "settings/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

TEST(InterfaceLanguage, OptionOverridesTheLocaleAndLeavesTheOtherArguments)
{
    struct Case {
        QStringList arguments;
        QLocale locale;
        std::optional<InterfaceLanguage> language;
        QStringList rest;
    };
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale german(QLocale::German, QLocale::Germany);
    const Case cases[] = {
        {{"/music"}, russian, InterfaceLanguage::Russian, {"/music"}},
        {{"/music"}, german, InterfaceLanguage::English, {"/music"}},
        {{"--lang", "ru", "scan", "/music"}, german, InterfaceLanguage::Russian, {"scan", "/music"}},
        {{"scan", "--lang=en", "/music"}, russian, InterfaceLanguage::English, {"scan", "/music"}},
        {{"--lang", "de"}, russian, std::nullopt, {}},
        {{"--lang"}, russian, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        QStringList arguments = c.arguments;
        QString error;
        // The arguments are edited in place; the error text comes back through the pointer.
        const auto language = TakeLanguageOption(arguments, c.locale, &error);
        EXPECT_EQ(language, c.language) << c.arguments.join(' ').toStdString();
        // The remaining arguments are checked only when a language was chosen; otherwise an error
        // text must be set.
        if (c.language)
            EXPECT_EQ(arguments, c.rest) << c.arguments.join(' ').toStdString();
        else
            EXPECT_FALSE(error.isEmpty());
    }
}

TEST(ProgramFiles, BesideTheExecutableFirstThenTheSharedDataFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath("usr/bin");
    const QString shared = root.filePath("usr/share/kelvaro/Help/Index.html");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(shared).path()));
    // Opening for writing creates an empty file; the temporary closes it at once.
    QFile(shared).open(QIODevice::WriteOnly);

    // With nothing beside bin, the copy in the shared data folder is found.
    EXPECT_EQ(FindProgramFile("Help/Index.html", bin), QDir::cleanPath(shared));
    ASSERT_TRUE(QDir().mkpath(bin + "/Help"));
    QFile(bin + "/Help/Index.html").open(QIODevice::WriteOnly);
    // Once a copy exists beside the executable, that copy wins.
    EXPECT_EQ(FindProgramFile("Help/Index.html", bin), bin + "/Help/Index.html");
    // A file found in neither place gives empty text.
    EXPECT_EQ(FindProgramFile("translations/kelvaro_en.qm", bin), QString());
}
