#include "TfmScaner.h"
#include "settings/InterfaceLanguage.h"
#include "table/AlbumTableModel.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Installs a language for one test and takes its translators away again, so the other window
// tests of this program keep the Russian texts.
struct LanguageScope {
    explicit LanguageScope(InterfaceLanguage language)
    {
        installed = InstallInterfaceLanguage(*qApp, language, QStringLiteral(KELVARO_PROGRAM_DIR));
    }
    ~LanguageScope()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    bool installed = false;
};

} // namespace

TEST(EnglishInterface, CaptionsAreEnglishWhileColumnKeysStay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LanguageScope english(InterfaceLanguage::English);
    ASSERT_TRUE(english.installed);

    TfmScaner window(LaunchOptions{dir.filePath("Settings.ini"), {}});
    EXPECT_EQ(window.findChild<QPushButton*>("btRunScan")->text(), "Scan");
    auto* pages = window.findChild<QTabWidget*>("pageSettings");
    ASSERT_NE(pages, nullptr);
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i)
        tabs << pages->tabText(i);
    EXPECT_TRUE(tabs.contains("Columns")) << tabs.join(", ").toStdString();
    // Column keys are file contents (export headers, settings keys): never translated.
    EXPECT_EQ(window.model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "ERRORS");
}

TEST(EnglishInterface, RussianNeedsNoTranslationOfOurTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LanguageScope russian(InterfaceLanguage::Russian);
    TfmScaner window(LaunchOptions{dir.filePath("Settings.ini"), {}});
    EXPECT_EQ(window.findChild<QPushButton*>("btRunScan")->text(), QString::fromUtf8("Сканировать"));
}
