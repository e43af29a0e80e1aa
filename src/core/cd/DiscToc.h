#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace kelvaro {

// Red Book figures: 75 frames (sectors) per second, 2352 bytes of 44.1 kHz 16-bit stereo audio
// per frame, and the two-second lead-in that every absolute frame address counts from.
inline constexpr int FramesPerSecond = 75;
inline constexpr int BytesPerFrame = 2352;
inline constexpr qint64 BytesPerSecond = 176400;
inline constexpr int LeadInFrames = 150;

// One track of a disc's table of contents. Addresses are logical sector numbers (LSN, the
// first audio sector is 0); the absolute frame address a CDDB query carries is LSN + 150.
struct CdTrack {
    int number = 0;
    qint32 startLsn = 0;
    qint32 frames = 0; // the track's own length, without a following session gap
    bool audio = true;
};

struct DiscToc {
    QList<CdTrack> tracks;
    qint32 leadoutLsn = 0; // the lead-out of the last session
    // The disc counts as an audio CD when its first track is audio: pure audio discs and
    // enhanced discs (audio session, then a data session) both qualify.
    bool isAudioCd() const { return !tracks.isEmpty() && tracks.first().audio; }
};

// "Track 01" .. "Track 99" for audio tracks, "Data" for data tracks.
QString TrackName(const CdTrack& track);

// Whole seconds of a track: its audio bytes / 176 400, fractions cut off.
int TrackSeconds(const CdTrack& track);

// The disc time and size of an album row: the truncated seconds of the audio tracks summed, and
// that sum × 176 400 bytes. Data tracks add nothing, the row describes the audio.
qint64 DiscSeconds(const DiscToc& toc);
qint64 DiscSize(const DiscToc& toc);

// The standard CDDB (freedb) disc id: digit sums of the track start seconds, disc length in
// seconds and track count packed into 32 bits; every track, data ones included, counts.
quint32 CddbDiscId(const DiscToc& toc);

// The query parameters of a CDDB query: "discid ntracks frame1 ... frameN seconds", blanks between.
QString CddbQueryId(const DiscToc& toc);

// The MusicBrainz disc id: SHA-1 of the audio session's first and last track numbers, lead-out and
// 99 start addresses in upper-case hexadecimal, in base64 with "._-" in place of "+/=".
QString MusicBrainzDiscId(const DiscToc& toc);

} // namespace kelvaro
