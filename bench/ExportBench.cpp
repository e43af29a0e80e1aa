// Export benchmark: fills the export table from an album table of 20,000 rows and writes it in
// every export format, printing the time of each step and the size of each file.
//   kelvaro-bench-export [ROWS]
#include "export/ExportFormat.h"
#include "export/ExportTableModel.h"
#include "table/AlbumTableModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace kelvaro;

namespace {

// Every column filled the way a scan fills it, with Cyrillic names in a third of the rows and
// a track-list comment on every tenth (checked) album.
AlbumRowUpdate albumRow(int i)
{
    // Each value comes from residues of i, so a given row count always builds the same table; e.g.
    // i = 30 has no Errors (30 % 7 = 2), Genre2 "MIX" (30 % 5 = 0), no Comment2 (30 % 4 = 2) and
    // is checked.
    AlbumRowUpdate u;
    const QString artist = i % 3 == 0 ? QStringLiteral("Группа %1").arg(i % 5000) : QStringLiteral("Artist %1").arg(i % 5000);
    const QString album = i % 3 == 0 ? QStringLiteral("Альбом номер %1").arg(i) : QStringLiteral("Album number %1").arg(i);
    // Years cycle through 75 values from 1950; e.g. i = 3 gives 1950 + 93 % 75 = 1968.
    const QString year = QString::number(1950 + (i * 31) % 75);
    u.set(ColumnKey::Errors, i % 7 == 0 ? QStringLiteral("G,N") : QString());
    u.set(ColumnKey::ArtistPath, artist);
    u.set(ColumnKey::AlbumPath, album);
    u.set(ColumnKey::YearPath, year);
    u.set(ColumnKey::Artist2, artist);
    u.set(ColumnKey::Album2, album);
    u.set(ColumnKey::Year2, year);
    u.set(ColumnKey::Genre2, i % 5 == 0 ? QStringLiteral("MIX") : QStringLiteral("Rock"));
    u.set(ColumnKey::Genre1, QStringLiteral("Rock"));
    // Every fourth comment holds double quotes and a comma, characters a comma-separated field
    // cannot hold unquoted.
    u.set(ColumnKey::Comment2, i % 4 == 0 ? QStringLiteral("EAC rip, \"secure\" mode") : QString());
    u.set(ColumnKey::Date, QStringLiteral("13/12/26"));
    u.set(ColumnKey::Media, QStringLiteral("HDD"));
    u.set(ColumnKey::Bitrate, QStringLiteral("VBR 245"));
    u.set(ColumnKey::BitrType, QStringLiteral("VBR"));
    u.set(ColumnKey::BitrValue, QString::number(128 + i % 192));
    u.set(ColumnKey::Codec, i % 3 == 0 ? QStringLiteral("FLAC") : QStringLiteral("LAME 3.100"));
    u.set(ColumnKey::Mode, QStringLiteral("Joint Stereo, 44100"));
    // Size is "whole,hundredths" with a decimal comma; the width 2 and '0' fill keep two digits,
    // e.g. i = 7 gives "57,07".
    u.set(ColumnKey::Size, QStringLiteral("%1,%2").arg(50 + i % 900).arg(i % 100, 2, 10, QChar(u'0')));
    // Minutes run from 30 to 79; e.g. i = 65 gives "45:05".
    u.set(ColumnKey::Time, QStringLiteral("%1:%2").arg(30 + i % 50).arg(i % 60, 2, 10, QChar(u'0')));
    // Track counts run 1 to 30; e.g. i = 3 gives 1 + 39 % 30 = 10.
    u.set(ColumnKey::Tracks, QString::number(1 + (i * 13) % 30));
    u.set(ColumnKey::Uid, QStringLiteral("UID#A#HDD#music/%1").arg(i));
    u.set(ColumnKey::Path, QStringLiteral("/music/%1/%2 - %3 - %4").arg(artist, artist, year, album));
    u.set(ColumnKey::Note, QStringLiteral("Tracks"));
    u.checkBox = i % 10 == 0;
    // The hint's track lines are separated by CR LF pairs.
    if (i % 10 == 0)
        u.errorsHint = QStringLiteral("01 - First (3:12)\r\n02 - Second (4:05)\r\n03 - Third (5:40)");
    return u;
}

// Wall time since the timer's last start or restart, in seconds.
double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A ROWS that is not a number converts to 0 and a negative one skips the loop, so both time an
    // empty table.
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;

    // The album table is built before the timer starts, so only the fill and the writes are timed.
    AlbumTableModel albums;
    QList<AlbumRowUpdate> updates;
    for (int i = 0; i < rows; ++i)
        updates.append(albumRow(i));
    // All rows go in with one append.
    albums.appendAlbums(updates);

    QElapsedTimer timer;
    timer.start();
    ExportTableModel table;
    FillExportTable(albums, MainDataSource::Combine, GenreSource::Combine, table);
    // The grid uses the default column order and default-constructed visibility, and its time
    // counts in the fill step.
    const ExportGrid grid = table.Grid(DefaultExportColumnOrder(), ExportColumnVisibility{});
    std::printf("%d rows\n%-24s %8.3f s\n", rows, "fill export table", seconds(timer));

    // QTemporaryDir removes the folder and the written files when main returns.
    QTemporaryDir dir;
    int status = 0;
    for (const ExportFormatInfo& info : ExportFormats()) {
        // Each format writes "Result" plus its own extension, so no format overwrites another's
        // file.
        const QString path = dir.filePath(QStringLiteral("Result") + QLatin1String(info.extension));
        timer.restart();
        // Default HTML options and a fixed comma as decimal separator, not the system's, keep runs
        // comparable.
        const ExportResult result = WriteExport(info.format, path, grid, ExportWriteOptions{HtmlOptions{}, u','});
        const double took = seconds(timer);
        // A failed format prints its error, sets exit status 1, and the loop goes on with the
        // remaining formats.
        if (result.outcome != ExportOutcome::Saved) {
            std::fprintf(stderr, "%s: %s\n", info.name, qPrintable(result.error));
            status = 1;
            continue;
        }
        // Sizes are printed in decimal megabytes, 1e6 bytes each.
        std::printf("%-24s %8.3f s %10.1f MB\n", QStringLiteral("write %1").arg(QLatin1String(info.extension)).toLatin1().constData(),
                    took, double(QFileInfo(path).size()) / 1e6);
    }
    return status;
}
