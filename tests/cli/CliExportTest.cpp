/*
 * Runs the command-line scan on a two-album folder and checks the export files it writes in each
 * format. The Collection fixture holds the temporary folder, the music tree and a settings file.
 * That file hides the Genre column, sets MainData=0 and puts PATH and ARTIST first in the export
 * column order. The tests check the text formats' columns and rows, the workbooks read back with
 * Python's xlrd, the CSV separator under a comma-decimal locale, and the exit status and messages
 * of failed exports.
 */
#include "CliRunner.h"
#include "TestFiles.h"

#include "io/AnsiCodec.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

struct Collection {
    QTemporaryDir dir;
    QString music;
    QString settings;

    Collection()
    {
        music = dir.filePath("music");
        // Folder names follow the Artist - Year - Title pattern, which the scan reads the ARTIST
        // column from.
        test::makeTree(music, {"Kino - 1988 - Gruppa krovi/01 - Gruppa krovi.mp3", "Aria - 1987 - Geroy/01.flac"});
        settings = dir.filePath("Settings.ini");
        test::writeFile(settings, "[GridExpColsVisible]\r\nGenre=0\r\n[Export]\r\nMainData=0\r\n"
                                  "[ExportGridHeaders]\r\n" + columns("PATH", "ARTIST"));
    }

    // A column order with the two keys in front.
    static QByteArray columns(const char* first, const char* second)
    {
        // For example, columns("PATH", "ARTIST") gives Column0=PATH and Column1=ARTIST, then
        // Column2=DISC ID onward in this list's order.
        QStringList keys{"DISC ID", "DATE", "ARTIST", "ALBUM", "YEAR", "GENRE", "MEDIA", "BITRATE", "BITR. TYPE", "BITR. VALUE",
                         "CODEC", "MODE", "SIZE", "TIME", "TRACKS", "COMMENT", "UID", "URL", "NOTE", "PATH", "***"};
        // The keys are removed before being prepended, so each one appears once.
        keys.removeOne(first);
        keys.removeOne(second);
        keys.prepend(second);
        keys.prepend(first);
        QByteArray text;
        for (int i = 0; i < keys.size(); ++i)
            text += "Column" + QByteArray::number(i) + "=" + keys[i].toUtf8() + "\r\n";
        return text;
    }

    test::CliRun exportAs(const QString& format, const QString& output, const QString& language = "ru") const
    {
        // --lang sets the interface language, which the messages in the failure test depend on.
        return test::RunCli({"--lang", language, "scan", "--settings", settings, "--format", format, "--output", output, music});
    }
};

} // namespace

TEST(CliExport, EveryTextFormatWritesTheExportTableWithTheExportSettings)
{
    Collection c;
    for (const char* format : {"csv", "html", "txt", "doc"}) {
        const QString output = c.dir.filePath(QStringLiteral("Result.") + format);
        const test::CliRun r = c.exportAs(format, output);
        ASSERT_EQ(r.exitCode, 0) << format << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        const QString text = AnsiCodec::decode(test::readFile(output));
        EXPECT_FALSE(text.contains("GENRE")) << format;
        EXPECT_TRUE(text.contains("Kino")) << format; // ARTIST from the path
        EXPECT_TRUE(text.contains("Gruppa krovi")) << format;
    }
    const QStringList csv = AnsiCodec::decode(test::readFile(c.dir.filePath("Result.csv"))).split("\r\n");
    ASSERT_EQ(csv.size(), 5); // header, two albums, the empty row, and after the last CR LF nothing
    // GENRE is absent because Genre=0 hides it, and the remaining columns follow the saved order.
    EXPECT_TRUE(csv[0].startsWith("PATH,ARTIST,DISC ID,DATE,ALBUM,YEAR,MEDIA,")) << csv[0].toStdString();
    // The Aria album is the first data row, ahead of Kino.
    EXPECT_TRUE(csv[1].startsWith(c.music + "/Aria - 1987 - Geroy,Aria,")) << csv[1].toStdString();
    // The fourth line is the empty row, with 20 quoted empty fields: one for each of the 21 keys
    // except the hidden GENRE.
    EXPECT_EQ(csv[3], QStringList(20, "\"\"").join(','));
    const QString txt = AnsiCodec::decode(test::readFile(c.dir.filePath("Result.txt")));
    EXPECT_TRUE(txt.startsWith("PATH ")) << txt.left(40).toStdString();
}

TEST(CliExport, WorkbooksAreWrittenWithTheSameColumns)
{
    Collection c;
    for (const char* format : {"xls", "xlsx"}) {
        const QString output = c.dir.filePath(QStringLiteral("Result.") + format);
        const test::CliRun r = c.exportAs(format, output);
        ASSERT_EQ(r.exitCode, 0) << format << r.err.toStdString();
    }
    // PK\x03\x04 is the zip local-file signature that every .xlsx starts with.
    EXPECT_TRUE(test::readFile(c.dir.filePath("Result.xlsx")).startsWith("PK\x03\x04"));
    QProcess xlrd;
    // xlrd reads the .xls with its formatting info. It prints the sheet name, the row count of 4
    // (header, two albums and the empty row), the first three headers and the ARTIST cell of row
    // 1.
    xlrd.start("/usr/bin/python3", {"-c",
                                    "import sys, xlrd\n"
                                    "s = xlrd.open_workbook(sys.argv[1], formatting_info=True).sheet_by_index(0)\n"
                                    "print(s.name, s.nrows, '|'.join(s.row_values(0)[:3]), s.cell_value(1, 1), sep=';')\n",
                                    c.dir.filePath("Result.xls")});
    // Allows up to 60 s for Python to start and read the file.
    ASSERT_TRUE(xlrd.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(xlrd.readAllStandardOutput()).trimmed(), "Result;4;PATH|ARTIST|DISC ID;Aria")
        << xlrd.readAllStandardError().toStdString();
}

TEST(CliExport, CommaLocaleSeparatesCsvFieldsWithSemicolons)
{
    Collection c;
    // LC_ALL is set back right after the run, so later tests keep the earlier locale.
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "ru_RU.UTF-8");
    const test::CliRun r = c.exportAs("csv", c.dir.filePath("list.csv"));
    qputenv("LC_ALL", saved);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Under ru_RU the decimal separator is a comma, so the CSV separates its fields with
    // semicolons.
    EXPECT_TRUE(test::readFile(c.dir.filePath("list.csv")).startsWith("PATH;ARTIST;DISC ID;"));
}

TEST(CliExport, FailuresSayWhyAndExitWithTwo)
{
    Collection c;
    // No --output at all: the format on its own is a usage error.
    const test::CliRun noOutput = test::RunCli({"scan", "--format", "csv", c.music});
    EXPECT_EQ(noOutput.exitCode, 2);
    EXPECT_TRUE(noOutput.err.contains("--format csv needs --output")) << noOutput.err.toStdString();

    // A folder standing at the output path makes the file unwritable, and this is reported as the
    // file being in use.
    QDir(c.dir.path()).mkdir("taken.html");
    const test::CliRun folder = c.exportAs("html", c.dir.filePath("taken.html"));
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_TRUE(folder.err.contains("Файл используется другим приложением, запись невозможна!")) << folder.err.toStdString();

    // A missing parent folder gives the cannot-write message with the full path.
    const test::CliRun missing = c.exportAs("txt", c.dir.filePath("gone/Result.txt"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("Не могу записать файл: " + c.dir.filePath("gone/Result.txt"))) << missing.err.toStdString();

    // The messages follow the interface language.
    const test::CliRun english = c.exportAs("html", c.dir.filePath("taken.html"), "en");
    EXPECT_EQ(english.exitCode, 2);
    EXPECT_TRUE(english.err.contains("The file is in use by another program and cannot be written!")) << english.err.toStdString();
}
