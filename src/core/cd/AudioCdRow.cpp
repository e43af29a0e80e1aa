/*
 * Turns what the Audio CD window holds for one disc into an album row shaped like a scanned one.
 * Every cell it sets has the Normal shade, and the track list becomes the ERRORS hint. DiscTextsOf
 * formats the disc's time and size with the same options a scan uses.
 */
#include "cd/AudioCdRow.h"

namespace kelvaro {

DiscTexts DiscTextsOf(const DiscToc& toc, const ScanOptions& options)
{
    return {FormatDurationText(double(DiscSeconds(toc)), options.rgFormatTime, options.chbTimeLeadZero),
            FormatSizeText(DiscSize(toc), options.rgFormatSize, options.cbbRoundSize)};
}

QStringList AudioCdTrackLines(const AudioCdEntry& entry)
{
    QStringList lines;
    for (qsizetype i = 0; i < entry.trackTitles.size(); ++i) {
        // For example, i = 0 and i = 11 give "01" and "12", while a 100th track gives "100".
        // trackTimes.value(i) yields an empty time when there are fewer times than titles.
        lines.append(QStringLiteral("%1 - %2 [%3]")
                         .arg(i + 1, 2, 10, QLatin1Char('0'))
                         .arg(entry.trackTitles[i], entry.trackTimes.value(i)));
    }
    return lines;
}

AlbumRowUpdate AudioCdRow(const AudioCdEntry& entry, const QDate& today, bool trackNamesToComments)
{
    AlbumRowUpdate row;
    // Sets each listed key to the same text.
    const auto all = [&row](std::initializer_list<ColumnKey> keys, const QString& text) {
        for (ColumnKey key : keys)
            row.set(key, text, CellShade::Normal);
    };
    all({ColumnKey::DiscId}, entry.discId);
    // Always with dots, whatever date format the scan uses.
    all({ColumnKey::Date}, today.toString(QStringLiteral("dd.MM.yy")));
    all({ColumnKey::ArtistPath, ColumnKey::Artist1, ColumnKey::Artist2}, entry.artist);
    all({ColumnKey::AlbumPath, ColumnKey::Album1, ColumnKey::Album2}, entry.album);
    all({ColumnKey::YearPath, ColumnKey::Year1, ColumnKey::Year2}, entry.year);
    all({ColumnKey::Genre1, ColumnKey::Genre2}, entry.genre);
    all({ColumnKey::Comment1, ColumnKey::Comment2}, entry.comment);
    all({ColumnKey::Note}, entry.note);
    all({ColumnKey::Media}, QStringLiteral("CDDA"));
    all({ColumnKey::Bitrate, ColumnKey::BitrValue}, QStringLiteral("1410"));
    all({ColumnKey::Size}, entry.texts.size);
    all({ColumnKey::Time}, entry.texts.time);
    all({ColumnKey::Mode}, QStringLiteral("Stereo"));
    // The count is taken from the titles, so 12 titles give "12".
    all({ColumnKey::Tracks}, QString::number(entry.trackTitles.size()));
    // These cells are set to empty text rather than left unset.
    all({ColumnKey::Errors, ColumnKey::BitrType, ColumnKey::Codec, ColumnKey::Url, ColumnKey::Path, ColumnKey::Uid,
         ColumnKey::Blank},
        QString());
    row.checkBox = true;
    // When track names do not go to the comments, the hint is an empty string, not left unset.
    row.errorsHint = trackNamesToComments ? AudioCdTrackLines(entry).join(u'\n') : QString();
    return row;
}

} // namespace kelvaro
