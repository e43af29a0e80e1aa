#pragma once

#include "cd/DiscToc.h"
#include "scan/AlbumRowUpdate.h"
#include "scan/ScanOptions.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kelvaro {

// The disc time and size texts of an album row, with the time and size options in force.
struct DiscTexts {
    QString time;
    QString size;
};
DiscTexts DiscTextsOf(const DiscToc& toc, const ScanOptions& options);

// What the Audio CD window writes for one disc: the edit fields, the track grid and the texts of
// the last read.
struct AudioCdEntry {
    QString discId, artist, album, year, genre, comment, note;
    QStringList trackTitles; // grid column "Треки", one per track row
    QStringList trackTimes;  // grid column "Время"
    DiscTexts texts;
};

// "01 - Intro [3:05]" per track: the row number with at least two digits, title, time.
QStringList AudioCdTrackLines(const AudioCdEntry& entry);

// The album row of a disc: artist, album and year in all three groups, "CDDA" 1410 kbit/s
// stereo, today's date as dd.mm.yy, a ticked check box, and the track lines as the ERRORS hint
// when track names go to the comments.
AlbumRowUpdate AudioCdRow(const AudioCdEntry& entry, const QDate& today, bool trackNamesToComments);

} // namespace kelvaro
