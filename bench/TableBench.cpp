// Table benchmark: fills the album table with 20,000 rows in scan-sized batches, sorts it by
// three columns, deletes half of the rows as one run, and prints the time of each step.
//   kelvaro-bench-table [ROWS] [BATCH]
// BATCH is how many rows each append brings (the window batches a scan's rows; kelvaro-cli
// appends them one by one).
#include "table/AlbumTableModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace kelvaro;

namespace {

AlbumRowUpdate albumRow(int i)
{
    AlbumRowUpdate u;
    // Values that repeat and vary like a real collection: many artists, a few hundred years,
    // durations across the hour, text with mixed letter case.
    u.set(ColumnKey::Errors, i % 7 == 0 ? QStringLiteral("G,N") : QString());
    u.set(ColumnKey::ArtistPath, QStringLiteral("Artist %1").arg((i * 7919) % 5000));
    u.set(ColumnKey::AlbumPath, QStringLiteral("album %1").arg((i * 104729) % 20000));
    u.set(ColumnKey::YearPath, QString::number(1950 + (i * 31) % 75));
    u.set(ColumnKey::Tracks, QString::number(1 + (i * 13) % 30));
    const int seconds = 600 + (i * 977) % 7200;
    u.set(ColumnKey::Time, seconds >= 3600 ? QStringLiteral("%1:%2:%3").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10, QChar(u'0'))
                                           : QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0')));
    u.set(ColumnKey::Size, QStringLiteral("%1,%2").arg(50 + i % 900).arg(i % 100, 2, 10, QChar(u'0')));
    u.set(ColumnKey::Media, i % 3 == 0 ? QStringLiteral("FLAC") : QStringLiteral("MP3"));
    u.set(ColumnKey::Path, QStringLiteral("/music/Artist %1/album %2").arg(i % 5000).arg(i));
    u.set(ColumnKey::Uid, QStringLiteral("UID#A#HDD#%1").arg(i));
    u.checkBox = false;
    return u;
}

void report(const char* step, const QElapsedTimer& timer)
{
    std::printf("%-34s %8.3f s\n", step, double(timer.nsecsElapsed()) / 1e9);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20000;
    AlbumTableModel model;

    const int batchSize = argc > 2 ? std::max(1, std::atoi(argv[2])) : 16;
    QElapsedTimer timer;
    timer.start();
    for (int first = 0; first < rows; first += batchSize) {
        QList<AlbumRowUpdate> batch;
        for (int i = first; i < std::min(rows, first + batchSize); ++i)
            batch.append(albumRow(i));
        model.appendAlbums(batch);
    }
    report(qPrintable(QStringLiteral("fill %1 rows, %2 per append").arg(rows).arg(batchSize)), timer);

    const std::pair<ColumnKey, const char*> sorts[] = {
        {ColumnKey::ArtistPath, "sort by ARTIST [PATH] (text)"},
        {ColumnKey::Time, "sort by TIME (durations)"},
        {ColumnKey::Size, "sort by SIZE (decimals)"},
    };
    for (const auto& [key, step] : sorts) {
        timer.restart();
        model.sort(static_cast<int>(key), Qt::AscendingOrder);
        report(step, timer);
    }

    timer.restart();
    model.setAllChecked(true);
    model.invertChecks();
    report("check all, invert", timer);

    timer.restart();
    model.removeRun(RowRun{rows / 4, rows / 2});
    report(qPrintable(QStringLiteral("delete %1 rows").arg(rows / 2)), timer);

    return model.albumCount() == rows - rows / 2 ? 0 : 1;
}
