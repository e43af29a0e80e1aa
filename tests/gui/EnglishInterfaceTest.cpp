/*
 * Window tests with an interface language installed. With English, the main window's captions are
 * English, while the column keys in the grid header, the export grid and the settings file stay
 * the same. With Russian, the program's own texts show without any translation. LanguageScope
 * installs the translators for one test and deletes them at the end of its scope.
 */
#include "TfmExport.h"
#include "TfmScaner.h"
#include "settings/MainSettings.h"
#include "settings/InterfaceLanguage.h"
#include "table/AlbumTableModel.h"

#include <QApplication>
#include <QFile>
#include <QTableView>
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
        // The result is kept so a test can assert that the language was actually installed before
        // checking any caption.
        installed = InstallInterfaceLanguage(*qApp, language, QStringLiteral(KELVARO_PROGRAM_DIR));
    }
    ~LanguageScope()
    {
        // Each QTranslator child of the application is taken out of the translation list before it
        // is deleted.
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

    // The settings file sits in the temporary folder, so no test sees settings left by another.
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
    window.btExportClick();
    ASSERT_NE(window.exportWindow(), nullptr);
    auto* exportGrid = window.exportWindow()->findChild<QTableView*>("GridExp");
    ASSERT_NE(exportGrid, nullptr);
    QStringList headers;
    for (int c = 0; c < exportGrid->model()->columnCount(); ++c)
        headers << exportGrid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_TRUE(headers.contains("ARTIST") && headers.contains("BITR. VALUE")) << headers.join(", ").toStdString();
}

TEST(EnglishInterface, SettingsFileKeysStayTheSame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString settings = dir.filePath("Settings.ini");
    {
        LanguageScope english(InterfaceLanguage::English);
        // By the end of this block the window has written the settings file while the English
        // translators were installed.
        TfmScaner window(LaunchOptions{settings, {}});
    }
    const MainSettings stored = LoadMainSettingsFile(settings);
    EXPECT_EQ(stored.columnOrder, DefaultColumnOrder());
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first two bytes are skipped and the rest is read as UTF-16, so (size - 2) / 2 is the
    // count of 16-bit units.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(file.readAll().constData() + 2),
                                            (file.size() - 2) / 2);
    for (const char* line : {"[Scaner]", "ScanOnStart=0", "HighlightBitrValue=128", "Column0=ERRORS"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
}

TEST(EnglishInterface, RussianNeedsNoTranslationOfOurTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LanguageScope russian(InterfaceLanguage::Russian);
    TfmScaner window(LaunchOptions{dir.filePath("Settings.ini"), {}});
    EXPECT_EQ(window.findChild<QPushButton*>("btRunScan")->text(), QString::fromUtf8("Сканировать"));
}
