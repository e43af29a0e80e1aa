/*
 * Reads disc images written by the test image helpers through ReadDisc and checks the resulting
 * table of contents: track names, seconds, byte sizes, audio detection and both disc identifiers.
 * cddbOf recomputes the expected CDDB id and query from the same track lengths, so the code under
 * test is compared against a separate calculation. Failure cases cover a missing path, a folder
 * and a malformed cue sheet. The last test checks the text of a drive list entry.
 */
#include "cd/CdDrives.h"
#include "cd/DiscToc.h"

#include "DiscImages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The documented MusicBrainz example disc: six tracks starting at absolute frames 150, 15363,
// 32314, 46592, 63414 and 80489, lead-out at 95462.
const QList<test::ImageTrack> ReferenceDisc{{15213}, {16951}, {14278}, {16822}, {17075}, {14973}};

// The freedb disc id and query text worked out from the absolute start frames, independently of
// the code under test: digit sums of the start seconds mod 255, lead-out seconds less the first
// start's seconds, track count.
struct CddbExpectation {
    // The disc id as eight lowercase hexadecimal digits, zero-padded.
    QString id;
    // The id, the track count, every absolute start frame and the total disc seconds, separated by
    // spaces.
    QString query;
};
CddbExpectation cddbOf(const QList<test::ImageTrack>& tracks)
{
    // The first track starts at absolute frame 150. Each later start is the previous start plus
    // the previous track's length in frames.
    qint64 frame = 150, digits = 0;
    QStringList starts;
    for (const test::ImageTrack& t : tracks) {
        // Adds the decimal digits of the start's whole seconds, at 75 frames a second. For the
        // reference disc the starts are 2, 204, 430, 621, 845 and 1073 seconds, whose digit sums
        // add up to 52, which is 0x34.
        for (qint64 s = frame / 75; s > 0; s /= 10)
            digits += s % 10;
        starts.append(QString::number(frame));
        frame += t.frames;
    }
    // After the loop, frame is the lead-out. frame / 75 - 2 takes away the first start's 2
    // seconds: 95462 / 75 = 1272, and 1272 - 2 = 1270, which is 0x4f6. With 6 tracks this gives
    // 3404f606.
    const quint32 id = quint32(digits % 255) << 24 | quint32(frame / 75 - 2) << 8 | quint32(tracks.size());
    const QString hex = QStringLiteral("%1").arg(id, 8, 16, QLatin1Char('0'));
    // The query ends with the lead-out in whole seconds, 1272 for the reference disc.
    return {hex, QStringLiteral("%1 %2 %3 %4").arg(hex).arg(tracks.size()).arg(starts.join(u' ')).arg(frame / 75)};
}

} // namespace

TEST(DiscToc, TwelveTrackImageGivesNamedTracksTimesAndIds)
{
    QTemporaryDir dir;
    const QList<test::ImageTrack> tracks = test::audioTracks(12, 185);
    const std::optional<DiscToc> toc = ReadDisc(test::writeCueImage(dir.path(), tracks));
    ASSERT_TRUE(toc);
    ASSERT_EQ(toc->tracks.size(), 12);
    EXPECT_TRUE(toc->isAudioCd());
    EXPECT_EQ(TrackName(toc->tracks[0]), QStringLiteral("Track 01"));
    EXPECT_EQ(TrackName(toc->tracks[11]), QStringLiteral("Track 12"));
    EXPECT_EQ(TrackSeconds(toc->tracks[5]), 185);
    EXPECT_EQ(DiscSeconds(*toc), 12 * 185);
    // Each second of CD audio is 44100 samples × 2 channels × 2 bytes = 176400 bytes.
    EXPECT_EQ(DiscSize(*toc), 12 * 185 * 176400LL);

    const CddbExpectation expected = cddbOf(tracks);
    // CddbDiscId returns a number, so it is formatted the same way as in cddbOf before the
    // compare.
    EXPECT_EQ(QStringLiteral("%1").arg(CddbDiscId(*toc), 8, 16, QLatin1Char('0')), expected.id);
    EXPECT_EQ(CddbQueryId(*toc), expected.query);
}

TEST(DiscToc, ReferenceDiscMatchesThePublishedIds)
{
    QTemporaryDir dir;
    const std::optional<DiscToc> toc = ReadDisc(test::writeCueImage(dir.path(), ReferenceDisc));
    ASSERT_TRUE(toc);
    // leadoutLsn counts from the first track's start, so adding 150 gives the absolute lead-out
    // frame 95462.
    EXPECT_EQ(toc->leadoutLsn + 150, 95462);
    EXPECT_EQ(CddbQueryId(*toc), QStringLiteral("3404f606 6 150 15363 32314 46592 63414 80489 1272"));
    EXPECT_EQ(MusicBrainzDiscId(*toc), QStringLiteral("49HHV7Eb8UKF3aQiNmu1GR8vKTY-"));
}

TEST(DiscToc, TocFileImageReadsTheSameDisc)
{
    QTemporaryDir dir;
    const std::optional<DiscToc> cue = ReadDisc(test::writeCueImage(dir.path(), ReferenceDisc, QStringLiteral("a")));
    const std::optional<DiscToc> toc = ReadDisc(test::writeTocImage(dir.path(), ReferenceDisc, QStringLiteral("b")));
    ASSERT_TRUE(cue);
    ASSERT_TRUE(toc);
    // A cue image and a TOC file image of the same tracks must give the same query text.
    EXPECT_EQ(CddbQueryId(*toc), CddbQueryId(*cue));
}

TEST(DiscToc, LongTrackSizeIsSummedIn64Bits)
{
    // 1 522 s × 176 400 bytes passes 2^28; two such tracks and more pass 2^31.
    QTemporaryDir dir;
    const std::optional<DiscToc> toc = ReadDisc(test::writeCueImage(dir.path(), test::audioTracks(13, 1522)));
    ASSERT_TRUE(toc);
    EXPECT_EQ(TrackSeconds(toc->tracks[0]), 1522);
    // 13LL makes the product 64-bit before it is multiplied out: 13 × 1522 × 176400 = 3490250400,
    // which is beyond the 32-bit signed range.
    EXPECT_EQ(DiscSize(*toc), 13LL * 1522 * 176400);
}

TEST(DiscToc, EnhancedDiscNamesItsDataTrackAndCountsOnlyAudio)
{
    QTemporaryDir dir;
    QList<test::ImageTrack> tracks = test::audioTracks(3, 60);
    // The false flag marks a non-audio track of 100 seconds. It is named Data and is left out of
    // DiscSeconds, which stays at 3 × 60 = 180.
    tracks.append({75 * 100, false});
    const std::optional<DiscToc> toc = ReadDisc(test::writeCueImage(dir.path(), tracks));
    ASSERT_TRUE(toc);
    ASSERT_EQ(toc->tracks.size(), 4);
    // A disc whose first track is audio still counts as an audio CD even with a data track after
    // it, unlike the data-first disc below.
    EXPECT_TRUE(toc->isAudioCd());
    EXPECT_EQ(TrackName(toc->tracks[2]), QStringLiteral("Track 03"));
    EXPECT_EQ(TrackName(toc->tracks[3]), QStringLiteral("Data"));
    EXPECT_EQ(DiscSeconds(*toc), 180);
    // The CDDB id counts every track; the query carries all four start frames.
    EXPECT_EQ(CddbQueryId(*toc), cddbOf(tracks).query);
}

TEST(DiscToc, DataFirstDiscIsNoAudioCd)
{
    QTemporaryDir dir;
    // A 10-second data track followed by a 30-second audio track.
    const std::optional<DiscToc> toc = ReadDisc(test::writeCueImage(dir.path(), {{75 * 10, false}, {75 * 30, true}}));
    ASSERT_TRUE(toc);
    EXPECT_FALSE(toc->isAudioCd());
}

TEST(DiscToc, MissingOrBrokenSourceGivesNoDisc)
{
    QTemporaryDir dir;
    // A path with nothing there, and then a folder, both give no disc.
    EXPECT_FALSE(ReadDisc(dir.filePath(QStringLiteral("none.cue"))));
    EXPECT_FALSE(ReadDisc(dir.path()));
    const QString garbage = dir.filePath(QStringLiteral("garbage.cue"));
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The index time is not numeric and stray bytes follow it, so the cue sheet cannot be read.
    f.write("TRACK 01 AUDIO\r\nINDEX 01 xx:yy\r\n\xff\xfe");
    f.close();
    EXPECT_FALSE(ReadDisc(garbage));
}

TEST(DiscToc, DriveItemCutsTheModelAtTheFirstLowerCaseV)
{
    struct Case {
        const char* description;
        const char* item;
    };
    // The description is cut before its first lowercase v, then trimmed at both ends; inner double
    // spaces stay. "vendor" leaves nothing after the device path and ": ".
    for (const Case& c : {Case{"HL-DT-ST DVDRAM GH24 v1.00", "/dev/sr0: HL-DT-ST DVDRAM GH24"},
                          Case{"  ATAPI  CDROM  ", "/dev/sr0: ATAPI  CDROM"}, Case{"vendor", "/dev/sr0: "}}) {
        EXPECT_EQ(DriveItemText({QStringLiteral("/dev/sr0"), QString::fromLatin1(c.description)}),
                  QString::fromLatin1(c.item))
            << c.description;
    }
}
