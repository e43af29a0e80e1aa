#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace kelvaro::test {

// One track of a test disc image: its length in frames (1/75 s) and whether it holds audio.
struct ImageTrack {
    qint32 frames = 0;
    bool audio = true;
};

// Writes "name.bin" (raw 2352-byte sectors, all tracks back to back, a sparse file so that long
// discs cost no disk space) and "name.cue" describing it into dir; returns the CUE sheet's path.
// Data tracks are MODE1/2352.
QString writeCueImage(const QString& dir, const QList<ImageTrack>& tracks, const QString& name = QStringLiteral("disc"));

// The same disc as a cdrdao TOC file over the same BIN file; returns the TOC file's path.
QString writeTocImage(const QString& dir, const QList<ImageTrack>& tracks, const QString& name = QStringLiteral("disc"));

// `count` audio tracks of `seconds` each.
QList<ImageTrack> audioTracks(int count, int seconds);

} // namespace kelvaro::test
