/*
 * Checks that the scanner window's options survive a restart of the program. Each test points a
 * TfmScaner at a Settings.ini in a fresh temporary folder, changes widgets, then destroys the
 * window, which writes the file. A new window, the command-line scanner (through test::RunCli) or
 * IniFile then reads that file back and the values are compared. Because destroying the window is
 * the save step, every restart here is either a scope end or a reset(). One test runs the built
 * GUI as a separate process and stops it with terminate(), to show the file is still written in
 * full.
 */
#include "CliRunner.h"
#include "GuiTestHelpers.h"
#include "TestFiles.h"
#include "TfmScaner.h"

#include "io/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kelvaro;
using test::child;

namespace {

// Gives each test its own temporary folder and settings path; the folder and everything written
// into it go away with the fixture.
class SettingsRestartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stops the test at once if the temporary folder could not be created, since every path
        // below lives in it.
        ASSERT_TRUE(dir.isValid());
        settings = dir.filePath(QStringLiteral("Settings.ini"));
    }

    // Each call builds a window that reads the same settings file and writes it when destroyed, so
    // two calls in a row make a restart.
    std::unique_ptr<TfmScaner> makeWindow() { return std::make_unique<TfmScaner>(LaunchOptions{settings, {}}); }


    // Collects every item text of a combo box in index order, so whole lists can be compared in
    // one expectation.
    static QStringList items(const QComboBox* combo)
    {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out.append(combo->itemText(i));
        return out;
    }

    // Column order, widths and hidden state all live on the grid's header, so tests read them from
    // here.
    static QHeaderView* header(const TfmScaner& w) { return child<QTableView>(w, "Grid")->horizontalHeader(); }

    QTemporaryDir dir;
    QString settings;
};

} // namespace

TEST_F(SettingsRestartTest, FirstStartShowsTheDefaults)
{
    auto w = makeWindow();
    // With no file present, the first window writes exactly these six bytes to the settings path
    // as it starts.
    EXPECT_EQ(test::readFile(settings), QByteArray("\xFF\xFE\x0D\x00\x0A\x00", 6));
    // 790 × 563 is the size used when the file holds no stored geometry.
    EXPECT_EQ(w->size(), QSize(790, 563));
    EXPECT_FALSE(child<QWidget>(*w, "pnlSettings")->isVisibleTo(w.get()));
    EXPECT_EQ(w->ColumnOrder(), DefaultColumnOrder());
    for (const char* name : {"cbGetAlbFromPath", "cbbAlbNameMasks", "cbImageNameMasks"})
        EXPECT_EQ(items(child<QComboBox>(*w, name)), QStringList{QStringLiteral("%B - %Y - %A")}) << name;
    EXPECT_EQ(items(child<QComboBox>(*w, "cbbTrkNameMasks")), QStringList{QStringLiteral("%N - %T")});
    EXPECT_EQ(child<QComboBox>(*w, "cbbTrkNameMasks")->currentText(), QStringLiteral("%N - %T"));
    EXPECT_EQ(child<QTabWidget>(*w, "pageSettings")->currentIndex(), 0);
    EXPECT_FALSE(child<QWidget>(*w, "RightPanel")->isVisibleTo(w.get()));
    EXPECT_TRUE(child<QCheckBox>(*w, "cbHints")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "cbTableHints")->isChecked());
}

TEST_F(SettingsRestartTest, WindowAndOptionsSurviveARestartAndTheCliReadsThem)
{
    const QString music = dir.filePath(QStringLiteral("Music"));
    test::makeTree(music, {"Foo/01.mp3"});
    QStringList trackMasks;
    QStringList order;
    {
        auto w = makeWindow();
        w->resize(900, 650);
        // Clicking btSettings shows the settings panel; after the restart both the panel and the
        // button's checked state must come back.
        child<QToolButton>(*w, "btSettings")->click();
        child<QTabWidget>(*w, "pageSettings")->setCurrentIndex(5);
        QHeaderView* h = header(*w);
        // Moves the PATH column to visual position 2; the assert below confirms ColumnOrder()
        // reports it there.
        h->moveSection(h->visualIndex(static_cast<int>(ColumnKey::Path)), 2);
        h->resizeSection(static_cast<int>(ColumnKey::Path), 321);
        child<QCheckBox>(*w, "chbMode")->click();
        child<QCheckBox>(*w, "chbDirName")->setChecked(false);
        child<QCheckBox>(*w, "chbPlayCue")->setChecked(true);
        child<QCheckBox>(*w, "chbRightPanel")->click();
        child<QCheckBox>(*w, "cbHints")->click();
        child<QCheckBox>(*w, "cbTableHints")->click();
        child<QLineEdit>(*w, "edExtPlayer")->setText(QStringLiteral("/opt/My Player/play"));
        // Cleared on purpose: after the restart this field reads 128, not empty.
        child<QLineEdit>(*w, "edBitrValue")->clear();
        child<QLineEdit>(*w, "edStartFolder")->setText(music);

        // Two masks added, then the first one deleted: a shorter list than the user had.
        auto* tracks = child<QComboBox>(*w, "cbbTrkNameMasks");
        for (const char* mask : {"%N. %T", "%N_%T"}) {
            tracks->setEditText(QString::fromUtf8(mask));
            child<QToolButton>(*w, "btDelTrkNameMaskDelTrkMask")->click(); // adds, whatever its name says
        }
        // One default mask plus the two added gives 3.
        ASSERT_EQ(tracks->count(), 3);
        tracks->setCurrentIndex(0);
        child<QToolButton>(*w, "btDelTrkNameMaskAddTrMask")->click(); // deletes
        // Index 1 is chosen so the restart has to keep the current item as well as the list.
        tracks->setCurrentIndex(1);
        trackMasks = items(tracks);
        order = w->ColumnOrder();
        ASSERT_EQ(order[2], QStringLiteral("PATH"));
    } // the window saves as it closes

    auto w = makeWindow();
    EXPECT_EQ(w->size(), QSize(900, 650));
    EXPECT_TRUE(child<QWidget>(*w, "pnlSettings")->isVisibleTo(w.get()));
    EXPECT_TRUE(child<QToolButton>(*w, "btSettings")->isChecked());
    EXPECT_EQ(child<QTabWidget>(*w, "pageSettings")->currentIndex(), 5);
    EXPECT_EQ(w->ColumnOrder(), order);
    EXPECT_EQ(header(*w)->sectionSize(static_cast<int>(ColumnKey::Path)), 321);
    EXPECT_FALSE(child<QCheckBox>(*w, "chbMode")->isChecked());
    // Unchecking chbMode also hides the Mode column in the grid, and that hidden state is stored
    // with the rest.
    EXPECT_TRUE(header(*w)->isSectionHidden(static_cast<int>(ColumnKey::Mode)));
    EXPECT_FALSE(child<QCheckBox>(*w, "chbDirName")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "chbPlayCue")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*w, "chbRightPanel")->isChecked());
    EXPECT_TRUE(child<QWidget>(*w, "RightPanel")->isVisibleTo(w.get()));
    EXPECT_FALSE(child<QCheckBox>(*w, "cbHints")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*w, "cbTableHints")->isChecked());
    EXPECT_EQ(child<QLineEdit>(*w, "edExtPlayer")->text(), QStringLiteral("/opt/My Player/play"));
    EXPECT_EQ(child<QLineEdit>(*w, "edBitrValue")->text(), QStringLiteral("128"));
    EXPECT_EQ(w->LastFolder(), music);
    auto* tracks = child<QComboBox>(*w, "cbbTrkNameMasks");
    EXPECT_EQ(items(tracks), trackMasks);
    EXPECT_EQ(tracks->currentIndex(), 1);
    w.reset();

    // The command line reads the same file: with the folder-name check off there is no F.
    const test::CliRun run = test::RunCli({QStringLiteral("scan"), QStringLiteral("--settings"), settings,
                                           QStringLiteral("--format"), QStringLiteral("json"), music});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Takes the first album's ERRORS cell, a comma-separated list of codes.
    const QJsonObject album = QJsonDocument::fromJson(run.out).object()[QStringLiteral("albums")].toArray().at(0).toObject();
    const QStringList codes = album[QStringLiteral("cells")].toObject()[QStringLiteral("ERRORS")].toString().split(u',');
    EXPECT_FALSE(codes.contains(QStringLiteral("F"))) << codes.join(u',').toStdString();
    // T is still expected, which shows the other checks did run against this folder.
    EXPECT_TRUE(codes.contains(QStringLiteral("T")));
}

TEST_F(SettingsRestartTest, TerminatedProgramSavesItsSettingsFirst)
{
    // A session that ends with SIGTERM: the program must write the file before it goes. The file
    // appears when the window reads its settings, after the signal handler is in place.
    settings = dir.filePath(QStringLiteral("new/Settings.ini"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the separate GUI process run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KELVARO_GUI_PATH), {QStringLiteral("--settings"), settings});
    ASSERT_TRUE(program.waitForStarted());
    // Polls for up to 400 × 50 ms = 20 s; the file appearing marks the point where the signal
    // handler is installed.
    for (int i = 0; i < 400 && !QFileInfo::exists(settings); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(QFileInfo::exists(settings));
    // terminate() sends SIGTERM; a normal exit with code 0 shows the program handled the signal
    // instead of being killed by it.
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    // The file held one empty line; now it holds every key.
    const IniFile saved(settings);
    // 22 keys, one for each grid column.
    EXPECT_EQ(saved.keys(QStringLiteral("GridColsVisible")).size(), 22);
    EXPECT_EQ(saved.readInt(QStringLiteral("fmScaner"), QStringLiteral("Width"), 0), 790);
    EXPECT_TRUE(saved.hasSection(QStringLiteral("ScanGridSizes")));
}

TEST_F(SettingsRestartTest, HiddenColumnKeepsItsStoredWidth)
{
    // MODE stands at position 20 of the default order; hidden, it has no width on screen.
    test::writeFile(settings, "[GridColsVisible]\r\nMode=0\r\n[ScanGridSizes]\r\nCol20=150\r\nCol21=90\r\n");
    // Building and at once destroying a window rewrites the file without touching any widget.
    makeWindow().reset();
    const IniFile saved(settings);
    EXPECT_EQ(saved.readInt(QStringLiteral("ScanGridSizes"), QStringLiteral("Col20"), 0), 150);
    EXPECT_EQ(saved.readInt(QStringLiteral("ScanGridSizes"), QStringLiteral("Col21"), 0), 90);
    // Col2 had no stored width, so the saved value is that column's designed width of 80.
    EXPECT_EQ(saved.readInt(QStringLiteral("ScanGridSizes"), QStringLiteral("Col2"), 0), 80); // the designed width

    auto w = makeWindow();
    // Checking chbMode shows the column again at its stored 150 instead of a default width.
    child<QCheckBox>(*w, "chbMode")->click();
    EXPECT_EQ(header(*w)->sectionSize(static_cast<int>(ColumnKey::Mode)), 150);
}
