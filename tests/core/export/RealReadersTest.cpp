// What other programs make of the files we write: LibreOffice opens the document, Python's csv and
// html modules read the CSV file and the report.
#include "ExportGridFixture.h"
#include "TestFiles.h"

#include "export/ExportFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;
using test::gridOf;

namespace {

// Runs a program to its end with `input` on standard input and returns its standard output. The
// input channel is closed after writing so that a program reading standard input sees its end. A
// run past 180000 ms or a nonzero exit code fails the test through EXPECT, so the caller still
// gets whatever output there was.
QByteArray run(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(180000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Rows of the file as the reader script prints them: a JSON list of lists of texts.
QList<QStringList> jsonRows(const QByteArray& json)
{
    QList<QStringList> rows;
    // Invalid JSON, or a top level that is not an array, gives no rows; a cell that is not a
    // string becomes an empty text.
    for (const QJsonValue& row : QJsonDocument::fromJson(json).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// Each row after the header holds something a reader could misread: quotes with a comma, HTML
// markup, an ampersand, a decimal comma, a semicolon, a line break, and leading '-' and '=' signs.
const QList<QStringList> cells = {
    {"ARTIST", "ALBUM", "SIZE"},
    {"Кино", "He said \"hi\", twice", "-3 dB"},
    {"<script>alert(1)</script>", "Tom & Jerry", "12,5"},
    {"a;b", "two\nlines", "=1+2"},
};

} // namespace

TEST(RealReaders, LibreOfficeOpensTheDocumentWithEveryCell)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath("Result.doc");
    ASSERT_EQ(WriteExport(ExportFormat::Doc, doc, gridOf(cells), {}).outcome, ExportOutcome::Saved);
    // A profile inside the temporary folder keeps LibreOffice away from the user's settings; the
    // converted text is named after the input, so it lands in out/Result.txt.
    run("soffice", {"--headless", "-env:UserInstallation=file://" + dir.filePath("profile"), "--convert-to",
                    "txt:Text (encoded):UTF8", "--outdir", dir.filePath("out"), doc});
    const QString text = QString::fromUtf8(test::readFile(dir.filePath("out/Result.txt")));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains("rtf1")); // read as a document, not as plain text
    for (const QStringList& row : cells) {
        for (const QString& cell : row) {
            // Each line of a cell is looked for on its own, so "two\nlines" passes wherever the
            // conversion puts the break.
            for (const QString& line : cell.split('\n'))
                EXPECT_TRUE(text.contains(line)) << line.toStdString();
        }
    }
}

TEST(RealReaders, PythonCsvReadsTheCellsBackWithBothSeparators)
{
    QTemporaryDir dir;
    // Both passes write to the same Result.csv, and the second overwrites the first.
    for (const QChar decimal : {QChar(u'.'), QChar(u',')}) {
        const QString csv = dir.filePath("Result.csv");
        ExportWriteOptions options;
        options.decimalSeparator = decimal;
        ASSERT_EQ(WriteExport(ExportFormat::Csv, csv, gridOf(cells), options).outcome, ExportOutcome::Saved);
        // Windows-1251 holds every text of `cells`. newline='' leaves the quoted line break in
        // "two\nlines" for csv to handle.
        const QString script = QStringLiteral(
            "import csv, json, sys\n"
            "with open(sys.argv[1], encoding='cp1251', newline='') as f:\n"
            "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n");
        // The list separator given to Python is ';' for a decimal ',' and ',' otherwise, the same
        // pairing ListSeparatorFor makes.
        const QList<QStringList> rows = jsonRows(run("/usr/bin/python3", {"-c", script, csv, decimal == u',' ? ";" : ","}));
        // There is one row more than `cells` because the export ends with a row of empty fields.
        ASSERT_EQ(rows.size(), cells.size() + 1);
        EXPECT_EQ(rows[0], cells[0]);
        // The cells starting with '-' and '=' come back with a leading space, which is the
        // writer's guard.
        EXPECT_EQ(rows[1], (QStringList{"Кино", "He said \"hi\", twice", " -3 dB"}));
        EXPECT_EQ(rows[2], cells[2]);
        EXPECT_EQ(rows[3], (QStringList{"a;b", "two\nlines", " =1+2"}));
        EXPECT_EQ(rows[4], (QStringList{"", "", ""}));
    }
}

TEST(RealReaders, BrowserParserSeesTextCellsAndNoScript)
{
    QTemporaryDir dir;
    const QString html = dir.filePath("Result.html");
    ASSERT_EQ(WriteExport(ExportFormat::Html, html, gridOf(cells), {}).outcome, ExportOutcome::Saved);
    // The parser records every start tag and collects the text of each th and td into the row that
    // the last tr opened. The assert makes the script fail, and with it run, if a script element
    // was parsed.
    const QString script = QStringLiteral(
        "import json, sys\n"
        "from html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "    def __init__(s):\n"
        "        super().__init__(); s.rows = []; s.cell = None; s.tags = set()\n"
        "    def handle_starttag(s, tag, attrs):\n"
        "        s.tags.add(tag)\n"
        "        if tag == 'tr': s.rows.append([])\n"
        "        if tag in ('td', 'th'): s.cell = ''\n"
        "    def handle_endtag(s, tag):\n"
        "        if tag in ('td', 'th'): s.rows[-1].append(s.cell.strip()); s.cell = None\n"
        "    def handle_data(s, data):\n"
        "        if s.cell is not None: s.cell += data\n"
        "p = P(); p.feed(open(sys.argv[1], encoding='cp1251').read())\n"
        "assert 'script' not in p.tags\n"
        "print(json.dumps(p.rows))\n");
    const QList<QStringList> rows = jsonRows(run("/usr/bin/python3", {"-c", script, html}));
    ASSERT_EQ(rows.size(), cells.size()); // no trailing empty row
    // Stripping removes the spaces the writer puts around each text, so the texts must match
    // `cells` exactly, line break included.
    EXPECT_EQ(rows, cells);
}
