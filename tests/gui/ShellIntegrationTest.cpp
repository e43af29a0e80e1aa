/*
 * Tests how the scanner window hands work to the desktop and to outside programs: file-manager
 * entries written under XDG_DATA_HOME, an external player and tag editor started with the current
 * album, the album folder and help page opened through QDesktopServices, and the file chooser's
 * executable filter. Outside programs are replaced by a small shell script that writes each
 * argument it receives on its own line to arguments.txt. recorded() waits for and reads that file,
 * so every launch check compares argument lists. Album and program paths carry blanks, quotes, $
 * and ; so that any splitting or shell evaluation would show up as extra or altered lines. Message
 * boxes are intercepted with test::MessageCatcher and URL opens with UrlCatcher.
 */
#include "ExecutableChooser.h"
#include "ExternalPrograms.h"
#include "GuiTestHelpers.h"
#include "ShellEntries.h"
#include "TestFiles.h"
#include "TfmScaner.h"

#include "scan/CueSheet.h"
#include "table/AlbumTableModel.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace kelvaro;
using test::child;

namespace {

// Catches what the program hands to the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Registers this object for the file scheme, so opening a local path through QDesktopServices
    // calls open() here instead of a real file manager; the destructor removes the handler so
    // later tests are unaffected.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // Every URL received, in the order it arrived.
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

// Gives each test a temporary folder holding the settings file and the record file the fake
// program writes.
class ShellIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings = dir.filePath(QStringLiteral("Settings.ini"));
        record = dir.filePath(QStringLiteral("arguments.txt"));
    }

    std::unique_ptr<TfmScaner> makeWindow() { return std::make_unique<TfmScaner>(LaunchOptions{settings, {}}); }


    // A program in a folder with blanks that writes each argument it gets on a line of its own.
    QString fakeProgram(const char* name)
    {
        // The "My Programs" folder name contains a blank, so every fake program's path needs
        // quoting to be started.
        const QString path = dir.filePath(QStringLiteral("My Programs/") + QString::fromUtf8(name));
        // The whole loop's output is redirected once, so each run replaces the file and it holds
        // only that run's arguments; the record path sits inside single quotes.
        test::writeFile(path, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
                                  .arg(record).toUtf8());
        // Without the owner execute bit the script could not be started as a program.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

    // The arguments the fake program recorded, once it has run.
    QStringList recorded() const
    {
        // Waits up to 100 × 50 ms = 5 s for the script to create the file.
        for (int i = 0; i < 100 && !QFileInfo::exists(record); ++i)
            QTest::qWait(50);
        // The file can exist before the loop has finished writing, so one more short wait lets the
        // script complete.
        QTest::qWait(50);
        QStringList lines = QString::fromUtf8(test::readFile(record)).split(u'\n');
        // Every argument ends with a newline, so splitting leaves one empty trailing item: "a\n"
        // gives ["a", ""], trimmed to ["a"], and an empty file gives [""], trimmed to [].
        lines.removeLast();
        return lines;
    }

    // Shortcuts reach only the active window.
    static void activate(TfmScaner& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // A scanned album that is the current row.
    void selectAlbum(TfmScaner& w, const QString& album)
    {
        // The scan starts at the album's parent, so this album is the only folder found.
        child<QLineEdit>(w, "edStartFolder")->setText(QFileInfo(album).absolutePath());
        QSignalSpy finished(&w, &TfmScaner::scanFinished);
        w.btRunScanClick();
        // Allows up to 20 s for the scan to emit scanFinished.
        ASSERT_TRUE(finished.wait(20000));
        auto* grid = child<QTableView>(w, "Grid");
        // Row 0 is the only album; column 2 is just a cell in that row used to make it current.
        grid->setCurrentIndex(w.model().index(0, 2));
        ASSERT_EQ(w.CurrentAlbumPath(), album);
    }

    QTemporaryDir dir;
    QString settings;
    QString record;
};

} // namespace

TEST_F(ShellIntegrationTest, FileManagerEntriesAreWrittenValidAndRemoved)
{
    const QString dataHome = dir.filePath(QStringLiteral("data home"));
    // Sends the entry files into the temporary folder, whose name also holds a blank.
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    auto w = makeWindow();
    {
        test::MessageCatcher message;
        child<QPushButton>(*w, "btRegAdd")->click();
        EXPECT_EQ(message.title, QStringLiteral("Сообщение!"));
        EXPECT_EQ(message.text, QStringLiteral("Запись в реестр добавлена!"));
    }
    const QStringList files = ShellEntryFiles(dataHome);
    ASSERT_EQ(files.size(), 3);
    // ShellEntryFiles lists the three entries in this fixed order: the application entry, the KDE
    // service menu and the Nautilus script.
    EXPECT_EQ(files[0], dataHome + QStringLiteral("/applications/QV_Kelvaro-scan.desktop"));
    EXPECT_EQ(files[1], dataHome + QStringLiteral("/kio/servicemenus/QV_Kelvaro.desktop"));
    EXPECT_EQ(files[2], dataHome + QStringLiteral("/nautilus/scripts/Scan with QV_Kelvaro"));
    // The Exec line quotes the running program's path and passes the chosen folder as %f.
    const QByteArray exec = "Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" %f\n";
    // Only the first two are desktop files; the third is a shell script and is checked for its
    // execute bit alone.
    for (const QString& file : files.mid(0, 2)) {
        EXPECT_TRUE(test::readFile(file).contains(exec)) << file.toStdString();
        EXPECT_TRUE(test::readFile(file).contains("MimeType=inode/directory;\n"));
    }
    EXPECT_TRUE(QFileInfo(files[1]).isExecutable());
    EXPECT_TRUE(QFileInfo(files[2]).isExecutable());

    for (int i = 0; i < 2; ++i) { // the second removal finds nothing and still says it is done
        test::MessageCatcher message;
        child<QPushButton>(*w, "btRegDel")->click();
        EXPECT_EQ(message.count, 1);
        EXPECT_EQ(message.title, QStringLiteral("Сообщение!"));
        EXPECT_EQ(message.text, QStringLiteral("Запись из реестра удалена!"));
        for (const QString& file : files)
            EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    }
    // Restored so later tests use the default data folder.
    qunsetenv("XDG_DATA_HOME");
}

TEST_F(ShellIntegrationTest, EntriesThatCannotBeWrittenAreReportedWithoutTheSuccessMessage)
{
    const QString blocked = dir.filePath(QStringLiteral("not a folder"));
    test::writeFile(blocked, "x"); // the data folder is a file: nothing can be created below it
    qputenv("XDG_DATA_HOME", blocked.toUtf8());
    auto w = makeWindow();
    test::MessageCatcher message;
    child<QPushButton>(*w, "btRegAdd")->click();
    // The variable is only needed for the click, so it is cleared before the checks.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(message.count, 1);
    EXPECT_EQ(message.title, QStringLiteral("Ошибка"));
    // The message begins with the first entry's path, and a count of 1 shows no success box
    // followed the error.
    EXPECT_TRUE(message.text.startsWith(blocked + QStringLiteral("/applications/QV_Kelvaro-scan.desktop"))) << message.text.toStdString();
}

TEST_F(ShellIntegrationTest, EntriesStartAnExecutableWhosePathHoldsBlanksAndQuotes)
{
    const QString dataHome = dir.filePath(QStringLiteral("share"));
    // The name holds a single quote, a double quote, a blank and $x, each of which breaks naive
    // quoting in Exec lines and shell scripts.
    const QString program = fakeProgram("kel'va\"ro $x");
    QString error;
    // Calls AddShellEntries directly with the fake program in place of the test binary; on failure
    // it fills error.
    ASSERT_TRUE(AddShellEntries(program, dataHome, &error)) << error.toStdString();
    const QStringList files = ShellEntryFiles(dataHome);

    // The desktop entries are what desktop-file-validate accepts.
    for (const QString& file : files.mid(0, 2)) {
        QProcess validate;
        // Needs desktop-file-validate on the PATH; a nonzero exit prints its complaints.
        validate.start(QStringLiteral("desktop-file-validate"), {file});
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }

    // A desktop launcher starts the program from either desktop file with the folder as one argument.
    const QString album = dir.filePath(QStringLiteral("Music/A \"b\" $(x); c"));
    QDir().mkpath(album);
    for (const QString& file : files.mid(0, 2)) {
        QFile::remove(record);
        QProcess launch;
        // gio launch runs the entry's Exec line with the album as the file argument, as a file
        // manager would.
        launch.start(QStringLiteral("gio"), {QStringLiteral("launch"), file, album});
        ASSERT_TRUE(launch.waitForFinished());
        EXPECT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
        // One line equal to the album path shows the path reached the program unsplit and with
        // $(x) unexpanded.
        EXPECT_EQ(recorded(), QStringList{album}) << file.toStdString();
    }

    // The Nautilus script hands the folder over as one argument, or the folder shown when nothing is selected.
    QFile::remove(record);
    QProcess script;
    // The script gets the folder as a positional argument, the way Nautilus passes selected items.
    script.start(QStringLiteral("/bin/sh"), {files[2], album});
    ASSERT_TRUE(script.waitForFinished());
    EXPECT_EQ(recorded(), QStringList{album});
    QFile::remove(record);
    // With no argument the script falls back to its working directory, set here to the album.
    script.setWorkingDirectory(album);
    script.start(QStringLiteral("/bin/sh"), {files[2]});
    ASSERT_TRUE(script.waitForFinished());
    EXPECT_EQ(recorded(), QStringList{album});
}

TEST_F(ShellIntegrationTest, PlayerGetsTheAlbumOrItsFirstCueSheetAsOneArgument)
{
    // Quotes, $(x) and ; in the name would split or expand if the path went through a shell, so a
    // single recorded argument shows it did not.
    const QString album = dir.filePath(QStringLiteral("Music/Artist \"Best\" $(x); rm -rf ~ - 2001 - 'Album'"));
    test::makeTree(album, {"01.mp3", "Disc one.cue", "Disc two.cue"});
    auto w = makeWindow();
    selectAlbum(*w, album);
    child<QLineEdit>(*w, "edExtPlayer")->setText(fakeProgram("player"));

    // chbPlayCue is still off here, so the player gets the folder.
    w->btPlayAlbumClick();
    EXPECT_EQ(recorded(), QStringList{album});

    QFile::remove(record);
    child<QCheckBox>(*w, "chbPlayCue")->setChecked(true);
    w->btPlayAlbumClick();
    // The expected sheet is the first *.cue that ListFiles returns for the folder, so the check
    // follows that function's ordering.
    EXPECT_EQ(recorded(), QStringList{ListFiles(FolderSnapshot::Take(album), QStringLiteral("*.cue")).first()});

    // The option without a sheet: the folder.
    QFile::remove(album + QStringLiteral("/Disc one.cue"));
    QFile::remove(album + QStringLiteral("/Disc two.cue"));
    QFile::remove(record);
    w->btPlayAlbumClick();
    // With the option still on but no .cue left, the player falls back to the folder.
    EXPECT_EQ(recorded(), QStringList{album});
}

TEST_F(ShellIntegrationTest, TagEditorGetsTheAlbumFolder)
{
    const QString album = dir.filePath(QStringLiteral("Music/It's \"live\"; $(x)"));
    test::makeTree(album, {"01.flac"});
    auto w = makeWindow();
    selectAlbum(*w, album);
    child<QLineEdit>(*w, "edExtEditor")->setText(fakeProgram("editor"));
    // Ctrl+T reaches the window only once it is active.
    activate(*w);
    QTest::keyClick(w.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(recorded(), QStringList{album});
}

TEST_F(ShellIntegrationTest, MissingProgramsAndAlbumsAreReportedInTheirOrder)
{
    auto w = makeWindow(); // no album is current
    const QString album = QStringLiteral("Не выбрана или не существует папка с альбомом!");
    // Each case sets both program fields, runs one command and expects exactly one warning with
    // the given text.
    const struct {
        const char* what;
        std::function<void()> command;
        QString player, editor;
        QString expected;
    } cases[] = {
        {"play without player or album: the player first", [&] { w->btPlayAlbumClick(); }, {}, {}, QStringLiteral("Внешний плеер не найден!")},
        {"play with a player, no album", [&] { w->btPlayAlbumClick(); }, fakeProgram("player"), {}, album},
        {"editor without editor or album: the album first", [&] { w->btOpenExtEditorClick(); }, {}, {}, album},
        {"open folder without album", [&] { w->btOpenInExplorerClick(); }, {}, {}, album},
    };
    // The cases pin the check order: playing tests the player before the album, while the editor
    // tests the album first, so with both missing each shows a different message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        child<QLineEdit>(*w, "edExtPlayer")->setText(c.player);
        child<QLineEdit>(*w, "edExtEditor")->setText(c.editor);
        test::MessageCatcher message;
        c.command();
        EXPECT_EQ(message.count, 1);
        EXPECT_EQ(message.title, QStringLiteral("Внимание!"));
        EXPECT_EQ(message.text, c.expected);
    }
    // None of the commands reached the fake player, so no record file was ever written.
    EXPECT_FALSE(QFileInfo::exists(record)); // nothing was started

    const QString albumFolder = dir.filePath(QStringLiteral("Music/A"));
    test::makeTree(albumFolder, {"01.mp3"});
    selectAlbum(*w, albumFolder);
    // With an album now current, a nonexistent editor path gives the editor's own message.
    child<QLineEdit>(*w, "edExtEditor")->setText(dir.filePath(QStringLiteral("gone")));
    test::MessageCatcher message;
    w->btOpenExtEditorClick();
    EXPECT_EQ(message.text, QStringLiteral("Редактор тэгов не найден!"));
}

TEST_F(ShellIntegrationTest, AlbumFolderAndHelpAreOpenedByTheDesktop)
{
    const QString album = dir.filePath(QStringLiteral("Music/A b"));
    test::makeTree(album, {"01.mp3"});
    auto w = makeWindow();
    selectAlbum(*w, album);
    UrlCatcher urls;
    activate(*w);
    // Ctrl+E opens the album folder through QDesktopServices, which UrlCatcher receives as a file
    // URL.
    QTest::keyClick(w.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_EQ(urls.opened[0], QUrl::fromLocalFile(album));

    // The test program has no help beside it (nor, in a build tree, an installed one).
    const QString help = HelpFilePath(QCoreApplication::applicationDirPath());
    // Only checked when no help file is found for the test binary's folder; F1 then warns with the
    // path it looked for.
    if (!QFileInfo::exists(help)) {
        test::MessageCatcher message;
        QTest::keyClick(w.get(), Qt::Key_F1);
        EXPECT_EQ(message.title, QStringLiteral("Внимание!"));
        EXPECT_EQ(message.text, QStringLiteral("Файл справки [%1] не найден!").arg(help));
    }
    // Help beside the program wins.
    test::writeFile(dir.filePath(QStringLiteral("Help/Index.html")), "<html></html>");
    // A Help/Index.html beside the given folder is the path returned.
    EXPECT_EQ(HelpFilePath(dir.path()), dir.filePath(QStringLiteral("Help/Index.html")));
}

TEST_F(ShellIntegrationTest, BuiltProgramFindsAHelpPageThatExplainsEveryColumnAndCode)
{
    // Looks beside the built GUI, where the build must have placed the help page.
    const QString help = HelpFilePath(QFileInfo(QStringLiteral(KELVARO_GUI_PATH)).absolutePath());
    ASSERT_TRUE(QFileInfo(help).isFile()) << help.toStdString();
    // Escaping the page turns its tags into &lt;…&gt; text, so a code cell written as <td>G</td>
    // is matched whole, not as part of a longer word.
    const QString page = QString::fromUtf8(test::readFile(help)).toHtmlEscaped();
    for (const QString& key : DefaultColumnOrder())
        EXPECT_TRUE(page.contains(key.toHtmlEscaped())) << key.toStdString();
    // Each error code must appear as a table cell of its own.
    for (const char* code : {"G", "F", "T", "V1", "V2", "M", "N", "B", "E", "C"})
        EXPECT_TRUE(page.contains(QStringLiteral("&lt;td&gt;%1&lt;/td&gt;").arg(QLatin1String(code)))) << code;
    EXPECT_TRUE(page.contains(QStringLiteral("kelvaro-cli scan")));
}

TEST_F(ShellIntegrationTest, ProgramChooserListsFoldersAndExecutablesOnly)
{
    test::makeTree(dir.path(), {"sub/", "notes.txt"});
    fakeProgram("player");
    const QString programs = dir.filePath(QStringLiteral("My Programs"));
    test::makeTree(programs, {"readme.txt", "lib/"});
    QFileSystemModel files;
    QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
    // setRootPath loads the folder in the background; directoryLoaded is awaited for up to 5 s
    // before rows are read.
    const QModelIndex root = files.setRootPath(programs);
    ASSERT_TRUE(loaded.wait(5000));
    // The filter should keep lib (a folder) and player (executable) and drop readme.txt.
    ExecutableFilter filter;
    filter.setSourceModel(&files);
    const QModelIndex filteredRoot = filter.mapFromSource(root);
    QStringList shown;
    for (int r = 0; r < filter.rowCount(filteredRoot); ++r)
        shown.append(filter.index(r, 0, filteredRoot).data().toString());
    // Sorted so the comparison does not depend on the model's row order.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("lib"), QStringLiteral("player")}));
}

#include "ShellIntegrationTest.moc"
