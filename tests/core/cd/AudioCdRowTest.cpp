/*
 * Builds the album row for an audio CD from an AudioCdEntry and a scan date, and checks each cell
 * it sets, clears or leaves alone. DiscTextsOf is checked on a one-track table of contents, for
 * the size and time texts.
 */
#include "cd/AudioCdRow.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The entry holds, in order: disc id, artist, album, year, genre, comment, note, then empty title
// and time lists, then the time and size texts. Track i gets the time "3:0i" or "3:1i" with two
// digits.
AudioCdEntry twelveTracks()
{
    AudioCdEntry entry{QStringLiteral("CD-7"), QStringLiteral("Artist"), QStringLiteral("Album"), QStringLiteral("1999"),
                       QStringLiteral("Rock"), QStringLiteral("comm"), QStringLiteral("note"), {}, {},
                       {QStringLiteral("1:02:03"), QStringLiteral("700,0")}};
    for (int i = 1; i <= 12; ++i) {
        entry.trackTitles.append(QStringLiteral("Song %1").arg(i));
        entry.trackTimes.append(QStringLiteral("3:%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    return entry;
}

} // namespace

TEST(AudioCdRow, EveryCellOfTheRow)
{
    // The date 7 March 2024 must come out as "07.03.24". The last argument lets the track list go
    // into the errors hint.
    const AlbumRowUpdate row = AudioCdRow(twelveTracks(), QDate(2024, 3, 7), true);
    // A null at(key) means the row leaves that cell as it was, shown here as "<untouched>" so it
    // cannot match a real value.
    const auto text = [&row](ColumnKey key) { return row.at(key) ? row.at(key)->text : QStringLiteral("<untouched>"); };
    for (ColumnKey key : {ColumnKey::ArtistPath, ColumnKey::Artist1, ColumnKey::Artist2})
        EXPECT_EQ(text(key), QStringLiteral("Artist"));
    for (ColumnKey key : {ColumnKey::AlbumPath, ColumnKey::Album1, ColumnKey::Album2})
        EXPECT_EQ(text(key), QStringLiteral("Album"));
    for (ColumnKey key : {ColumnKey::YearPath, ColumnKey::Year1, ColumnKey::Year2})
        EXPECT_EQ(text(key), QStringLiteral("1999"));
    EXPECT_EQ(text(ColumnKey::Genre2), QStringLiteral("Rock"));
    EXPECT_EQ(text(ColumnKey::Comment1), QStringLiteral("comm"));
    EXPECT_EQ(text(ColumnKey::Note), QStringLiteral("note"));
    EXPECT_EQ(text(ColumnKey::DiscId), QStringLiteral("CD-7"));
    EXPECT_EQ(text(ColumnKey::Date), QStringLiteral("07.03.24"));
    EXPECT_EQ(text(ColumnKey::Media), QStringLiteral("CDDA"));
    EXPECT_EQ(text(ColumnKey::Bitrate), QStringLiteral("1410"));
    EXPECT_EQ(text(ColumnKey::BitrValue), QStringLiteral("1410"));
    EXPECT_EQ(text(ColumnKey::Mode), QStringLiteral("Stereo"));
    EXPECT_EQ(text(ColumnKey::Size), QStringLiteral("700,0"));
    EXPECT_EQ(text(ColumnKey::Time), QStringLiteral("1:02:03"));
    EXPECT_EQ(text(ColumnKey::Tracks), QStringLiteral("12"));
    // These cells are set to empty text, not left untouched.
    for (ColumnKey key : {ColumnKey::Errors, ColumnKey::BitrType, ColumnKey::Codec, ColumnKey::Url, ColumnKey::Path,
                          ColumnKey::Uid, ColumnKey::Blank})
        EXPECT_EQ(text(key), QString());
    EXPECT_EQ(row.checkBox, std::optional<bool>(true));

    // One hint line per track, as a two-digit number, the title and the time in brackets.
    const QStringList lines = row.errorsHint.value().split(u'\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.first(), QStringLiteral("01 - Song 1 [3:01]"));
    EXPECT_EQ(lines.last(), QStringLiteral("12 - Song 12 [3:12]"));
}

TEST(AudioCdRow, NoTrackNamesInTheCommentWhenTheOptionIsOff)
{
    // With the option off, the hint is an empty string and not std::nullopt, so an existing hint
    // is still replaced.
    EXPECT_EQ(AudioCdRow(twelveTracks(), QDate(2024, 3, 7), false).errorsHint, std::optional<QString>(QString()));
}

TEST(AudioCdRow, SevenHundredMegabytesToTenths)
{
    // 700 MiB is 4161 s 29 frames of audio; whole seconds give 699,98 MiB, shown as 700,0.
    DiscToc toc;
    // A single audio track starting at 0, with 4161 × 75 + 29 = 312104 frames at 75 frames per
    // second.
    toc.tracks = {CdTrack{1, 0, 4161 * 75 + 29, true}};
    // The lead-out sits right after the only track.
    toc.leadoutLsn = toc.tracks[0].frames;
    ScanOptions options;
    options.rgFormatSize = SizeFormat::Megabytes;
    options.cbbRoundSize = SizeRounding::Tenths;
    EXPECT_EQ(DiscTextsOf(toc, options).size, QStringLiteral("700,0"));
    options.rgFormatTime = TimeFormat::MinutesSeconds;
    // 4161 s is 69 min 21 s, and the 29 leftover frames add nothing to the minutes-and-seconds
    // text.
    EXPECT_EQ(DiscTextsOf(toc, options).time, QStringLiteral("69:21"));
}
