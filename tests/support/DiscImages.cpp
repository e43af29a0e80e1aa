/*
 * Writes test disc images. It makes a BIN of zero bytes sized to the tracks' total length, plus a
 * CUE sheet or a cdrdao TOC describing it. Both describers place tracks back to back from frame 0,
 * each starting where the previous ended.
 */
#include "DiscImages.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kelvaro::test {

namespace {

// Bytes of one raw sector, which holds one frame of 1/75 s.
constexpr qint64 SectorBytes = 2352;

// Minutes, seconds and frames at 75 frames a second. For example, 4592 frames is 61 s plus 17
// frames, which gives "01:01:17".
QString msf(qint64 frames)
{
    return QStringLiteral("%1:%2:%3")
        .arg(frames / 75 / 60, 2, 10, QLatin1Char('0'))
        .arg(frames / 75 % 60, 2, 10, QLatin1Char('0'))
        .arg(frames % 75, 2, 10, QLatin1Char('0'));
}

void writeBin(const QString& path, const QList<ImageTrack>& tracks)
{
    // The sum is kept in qint64 because track lengths are qint32 and the byte size multiplies them
    // by 2352.
    qint64 frames = 0;
    for (const ImageTrack& t : tracks)
        frames += t.frames;
    QFile bin(path);
    // Resizing extends the file without writing data. ADD_FAILURE does not stop the test, so the
    // sheet is still written.
    if (!bin.open(QIODevice::WriteOnly) || !bin.resize(frames * SectorBytes))
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

} // namespace

QString writeCueImage(const QString& dir, const QList<ImageTrack>& tracks, const QString& name)
{
    writeBin(QDir(dir).filePath(name + QStringLiteral(".bin")), tracks);
    QString cue = QStringLiteral("FILE \"%1.bin\" BINARY\r\n").arg(name);
    qint64 start = 0;
    // Each track gets a two-digit number from 01 and an INDEX 01 at the running start. For
    // example, tracks of 750 and 1500 frames start at 00:00:00 and 00:10:00.
    for (int i = 0; i < tracks.size(); ++i) {
        cue += QStringLiteral("  TRACK %1 %2\r\n    INDEX 01 %3\r\n")
                   .arg(i + 1, 2, 10, QLatin1Char('0'))
                   .arg(tracks[i].audio ? QStringLiteral("AUDIO") : QStringLiteral("MODE1/2352"))
                   .arg(msf(start));
        start += tracks[i].frames;
    }
    const QString path = QDir(dir).filePath(name + QStringLiteral(".cue"));
    writeFile(path, cue.toLatin1());
    return path;
}

QString writeTocImage(const QString& dir, const QList<ImageTrack>& tracks, const QString& name)
{
    writeBin(QDir(dir).filePath(name + QStringLiteral(".bin")), tracks);
    QString toc = QStringLiteral("CD_DA\n");
    qint64 start = 0;
    for (const ImageTrack& t : tracks) {
        // Each track names the BIN with its start offset and its length, both in MSF. Data tracks
        // use MODE1_RAW and DATAFILE.
        toc += QStringLiteral("TRACK %1\n%2 \"%3.bin\" %4 %5\n")
                   .arg(t.audio ? QStringLiteral("AUDIO") : QStringLiteral("MODE1_RAW"),
                        t.audio ? QStringLiteral("FILE") : QStringLiteral("DATAFILE"), name, msf(start), msf(t.frames));
        start += t.frames;
    }
    const QString path = QDir(dir).filePath(name + QStringLiteral(".toc"));
    writeFile(path, toc.toLatin1());
    return path;
}

QList<ImageTrack> audioTracks(int count, int seconds)
{
    // Each track is seconds × 75 frames, e.g. 240 s gives 18000.
    return QList<ImageTrack>(count, ImageTrack{seconds * 75, true});
}

} // namespace kelvaro::test
