#pragma once

#include "CliOutput.h"

#include "scan/AlbumRowUpdate.h"
#include "scan/ColumnKeys.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>

namespace kelvaro::cli {

// Writes the album rows of a scan as they arrive, each as a new table row shows it after the scan
// wrote it, to standard output or to a file.
//
// json: {"albums":[{"row":1,"cells":{"ERRORS":"...","#":false,...},"yellow":["TRACKS",...],
// "hint":"..."}]} with all 31 keys, byte for byte as QJsonDocument indents it; every row is written
// as soon as it is added, so memory stays flat and the first rows show at once.
// text: the shown columns in display order as a fixed-width table (a header line, a rule, one line
// per album, line breaks in cells turned into spaces). The widths depend on every row, so only the
// shown cell texts are kept and the table is written by finish().
class AlbumRowWriter {
public:
    AlbumRowWriter(const QString& format, const QStringList& order, const ColumnVisibility& visibility,
                   const QString& outputFile);

    void add(const AlbumRowUpdate& row);
    int rowCount() const { return m_rows; }

    // Ends the output; returns ExitOk, or ExitUsage with a message when the file cannot be written.
    // Nothing is written, and no file made, when no row was added.
    int finish();

private:
    void write(const QByteArray& bytes);
    void writePending();
    void addTextRow(const AlbumRowUpdate& row);
    QByteArray textTable() const;

    bool m_json = false;
    QString m_outputFile;
    std::unique_ptr<OutputFile> m_file;
    int m_rows = 0;
    QByteArray m_buffer;
    // Rows not yet written to the output file.
    static constexpr qsizetype PendingLimit = 256 * 1024;
    QByteArray m_pending;

    QList<ColumnKey> m_columns;
    QList<qsizetype> m_widths;
    QList<QStringList> m_textRows;
};

} // namespace kelvaro::cli
