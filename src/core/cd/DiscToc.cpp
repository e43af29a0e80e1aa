/*
 * Derives display names, durations, sizes and the CDDB and MusicBrainz disc ids from a disc's
 * table of contents. Durations come from each track's own frame count. The ids turn logical sector
 * numbers into absolute frames by adding the lead-in, and the CDDB id also reduces those frames to
 * whole seconds.
 */
#include "cd/DiscToc.h"

#include <QCryptographicHash>

namespace kelvaro {

namespace {

// Sums the decimal digits, e.g. 1234 gives 10; zero and negative numbers give 0.
int digitSum(qint64 n)
{
    int sum = 0;
    for (; n > 0; n /= 10)
        sum += static_cast<int>(n % 10);
    return sum;
}

// Widens to 64 bits before adding the 150 lead-in frames, so the sum cannot overflow a 32-bit
// sector number.
qint64 absoluteFrame(qint32 lsn)
{
    return qint64(lsn) + LeadInFrames;
}

} // namespace

QString TrackName(const CdTrack& track)
{
    if (!track.audio)
        return QStringLiteral("Data");
    return QStringLiteral("Track %1").arg(track.number, 2, 10, QLatin1Char('0'));
}

int TrackSeconds(const CdTrack& track)
{
    // Multiplies in 64 bits; e.g. 75 frames × 2352 = 176 400 bytes, which is 1 s. Zero or negative
    // frame counts give 0.
    return track.frames > 0 ? static_cast<int>(qint64(track.frames) * BytesPerFrame / BytesPerSecond) : 0;
}

qint64 DiscSeconds(const DiscToc& toc)
{
    qint64 seconds = 0;
    for (const CdTrack& track : toc.tracks) {
        if (track.audio)
            seconds += TrackSeconds(track);
    }
    return seconds;
}

qint64 DiscSize(const DiscToc& toc)
{
    return DiscSeconds(toc) * BytesPerSecond;
}

quint32 CddbDiscId(const DiscToc& toc)
{
    // A disc with no tracks has id 0.
    if (toc.tracks.isEmpty())
        return 0;
    int n = 0;
    for (const CdTrack& track : toc.tracks)
        n += digitSum(absoluteFrame(track.startLsn) / FramesPerSecond);
    const qint64 length = absoluteFrame(toc.leadoutLsn) / FramesPerSecond
        - absoluteFrame(toc.tracks.first().startLsn) / FramesPerSecond;
    // The top byte holds the digit sum modulo 255. The middle 16 bits hold the lead-out second
    // minus the first track's second; e.g. lead-out LSN 44850 gives 45000/75 = 600, and 600 − 2 =
    // 598.
    return (quint32(n % 0xff) << 24) | (quint32(length & 0xffff) << 8) | quint32(toc.tracks.size() & 0xff);
}

QString CddbQueryId(const DiscToc& toc)
{
    // The disc id is padded to 8 lower-case hex digits.
    QStringList parts{QStringLiteral("%1").arg(CddbDiscId(toc), 8, 16, QLatin1Char('0')),
                      QString::number(toc.tracks.size())};
    for (const CdTrack& track : toc.tracks)
        parts.append(QString::number(absoluteFrame(track.startLsn)));
    // Unlike the track starts, the lead-out is given in seconds, not frames.
    parts.append(QString::number(absoluteFrame(toc.leadoutLsn) / FramesPerSecond));
    return parts.join(u' ');
}

QString MusicBrainzDiscId(const DiscToc& toc)
{
    // Only the audio tracks count; on an enhanced disc the lead-out is where the last audio
    // track ends, not the lead-out of the data session.
    QList<CdTrack> audio;
    for (const CdTrack& track : toc.tracks) {
        if (track.audio)
            audio.append(track);
    }
    if (audio.isEmpty())
        return {};
    const CdTrack& last = audio.last();
    // Data follows the audio when the disc's last track is not the last audio track.
    const bool dataFollows = toc.tracks.last().number != last.number;
    const qint32 leadout = dataFollows ? last.startLsn + last.frames : toc.leadoutLsn;

    QByteArray text = QByteArray::number(audio.first().number, 16).rightJustified(2, '0')
        + QByteArray::number(last.number, 16).rightJustified(2, '0')
        + QByteArray::number(absoluteFrame(leadout), 16).rightJustified(8, '0');
    // Always 99 slots; a number with no audio track writes 0.
    for (int number = 1; number <= 99; ++number) {
        qint64 frame = 0;
        for (const CdTrack& track : audio) {
            if (track.number == number)
                frame = absoluteFrame(track.startLsn);
        }
        text += QByteArray::number(frame, 16).rightJustified(8, '0');
    }
    const QByteArray digest = QCryptographicHash::hash(text.toUpper(), QCryptographicHash::Sha1);
    QByteArray id = digest.toBase64();
    id.replace('+', '.').replace('/', '_').replace('=', '-');
    return QString::fromLatin1(id);
}

} // namespace kelvaro
