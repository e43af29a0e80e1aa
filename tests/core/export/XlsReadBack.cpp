/*
 * Reads exported workbooks back through outside tools, so tests can compare what those tools see.
 * Two embedded Python scripts, one using xlrd on .xls and one parsing the content of an .ods
 * package, each print one JSON object, which runPython parses. ConvertWithLibreOffice turns a
 * workbook into another format, and ReadCsv parses the CSV produced that way. Both tools run under
 * a fixed UTF-8 locale. Failures are reported with EXPECT, so the caller still gets a result,
 * possibly an empty one.
 */
#include "XlsReadBack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace kelvaro::test {

namespace {

// argv[1] is the workbook; argv[2] "1" asks xlrd for formatting info, which the formats and widths
// output needs. Without it the script reports only sheet names, cells and notes. Notes are keyed
// "row,column", both counted from zero.
const char* const xlrdDump = R"py(
import json, sys, xlrd
formatting = sys.argv[2] == "1"
book = xlrd.open_workbook(sys.argv[1], formatting_info=formatting)
sheet = book.sheet_by_index(0)
out = {"sheets": book.sheet_names(), "cells": [], "notes": {}}
for r in range(sheet.nrows):
    out["cells"].append([[c.ctype, c.value] for c in sheet.row(r)])
for (r, c), note in sheet.cell_note_map.items():
    out["notes"]["%d,%d" % (r, c)] = note.text
if formatting:
    out["formats"] = []
    for r in range(sheet.nrows):
        row = []
        for c in range(sheet.ncols):
            xf = book.xf_list[sheet.cell_xf_index(r, c)]
            b = xf.border
            row.append({"fill": xf.background.fill_pattern,
                        "colour": book.colour_map.get(xf.background.pattern_colour_index),
                        "borders": [b.top_line_style, b.bottom_line_style, b.left_line_style, b.right_line_style],
                        "align": xf.alignment.hor_align})
        out["formats"].append(row)
    out["widths"] = {str(c): info.width for c, info in sheet.colinfo_map.items()}
json.dump(out, sys.stdout)
)py";

// Style names map to a background colour and a border, the border falling back to border-top when
// fo:border is absent. A cell without its own style takes its column's default style. Repeat
// counts are capped at 1024, and an empty row counts once whatever its repeat. Trailing cells with
// no type, note or non-transparent background are then dropped, and so are trailing empty rows.
const char* const odsDump = R"py(
import json, sys, zipfile
import xml.etree.ElementTree as ET
ns = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
      "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}
def q(prefix, name): return "{%s}%s" % (ns[prefix], name)
root = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read("content.xml"))
styles = {}
for style in root.iter(q("style", "style")):
    props = style.find("style:table-cell-properties", ns)
    if props is not None:
        border = props.get(q("fo", "border")) or props.get(q("fo", "border-top")) or ""
        styles[style.get(q("style", "name"))] = (props.get(q("fo", "background-color"), ""), border)
def paragraphs(element):
    return "\n".join("".join(p.itertext()) for p in element.findall("text:p", ns))
table = root.find(".//table:table", ns)
columns = []
for column in table.iter(q("table", "table-column")):
    columns += [column.get(q("table", "default-cell-style-name"))] * min(int(column.get(q("table", "number-columns-repeated"), "1")), 1024)
rows = []
for row in table.iter(q("table", "table-row")):
    cells = []
    for cell in row:
        if cell.tag not in (q("table", "table-cell"), q("table", "covered-table-cell")):
            continue
        kind = cell.get(q("office", "value-type"), "")
        value = float(cell.get(q("office", "value"))) if kind == "float" else paragraphs(cell)
        annotation = cell.find("office:annotation", ns)
        note = paragraphs(annotation) if annotation is not None else ""
        name = cell.get(q("table", "style-name")) or (columns[len(cells)] if len(cells) < len(columns) else None)
        background, border = styles.get(name, ("", ""))
        info = {"type": kind, "value": value, "note": note, "background": background, "border": border}
        cells += [info] * min(int(cell.get(q("table", "number-columns-repeated"), "1")), 1024)
    while cells and not (cells[-1]["type"] or cells[-1]["note"] or cells[-1]["background"] not in ("", "transparent")):
        cells.pop()
    repeat = int(row.get(q("table", "number-rows-repeated"), "1"))
    rows += [cells] * (min(repeat, 1024) if cells else 1)
while rows and not rows[-1]:
    rows.pop()
json.dump({"cells": rows}, sys.stdout)
)py";

// Adds LC_ALL=C.UTF-8 to the inherited environment, so the tools' text encoding does not depend on
// the machine's locale.
QProcessEnvironment toolEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

// The script goes in with -c, and the arguments after it become sys.argv[1:]. A timeout after
// 300000 ms, a crash or a nonzero exit fails the test with the error output. Output that is not a
// JSON object yields an empty object.
QJsonObject runPython(const char* script, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(toolEnvironment());
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), QString::fromUtf8(script)} + arguments);
    const bool finished = process.waitForFinished(300000);
    const QByteArray output = process.readAllStandardOutput();
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << "/usr/bin/python3 failed (run scripts/install-deps.sh): " << process.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(output).object();
}

} // namespace

QJsonObject ReadWithXlrd(const QString& path, bool formatting)
{
    return runPython(xlrdDump, {path, formatting ? QStringLiteral("1") : QStringLiteral("0")});
}

// Returns the expected output path even when the conversion failed: the input's complete base name
// plus `extension` in `outputFolder`, so albums.xls with "csv" gives albums.csv there. The
// temporary profile is deleted when the function returns.
QString ConvertWithLibreOffice(const QString& path, const QString& filter, const QString& extension,
                               const QString& outputFolder)
{
    // A profile of our own, so the conversion neither touches nor waits for a user's office.
    QTemporaryDir profile;
    QProcess process;
    process.setProcessEnvironment(toolEnvironment());
    // With the channels merged, the failure message shows both the output and the errors of
    // soffice.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), filter,
                   QStringLiteral("--outdir"), outputFolder, path});
    const bool finished = process.waitForFinished(300000);
    const QString result = QDir(outputFolder).filePath(QFileInfo(path).completeBaseName() + u'.' + extension);
    EXPECT_TRUE(finished && process.exitCode() == 0 && QFileInfo::exists(result))
        << "soffice failed (run scripts/install-deps.sh): " << process.readAll().toStdString();
    return result;
}

QList<QStringList> ReadCsv(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives no rows.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes, a doubled quote stands for one quote, and every other character, commas
        // and line breaks included, belongs to the field. A single quote ends the quoted part.
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\n') {
            row.append(field);
            field.clear();
            rows.append(row);
            row.clear();
        } else if (c != u'\r') {
            field += c;
        }
    }
    // A last line without a line end is still kept, while input that ends with a line end adds no
    // extra row.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

QJsonObject ReadOds(const QString& path)
{
    return runPython(odsDump, {path});
}

} // namespace kelvaro::test
