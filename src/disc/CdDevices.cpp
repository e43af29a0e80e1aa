#include "CdDevices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cdio/cdio.h>
#include <cdio/logging.h>

#include <memory>

namespace kelvaro::disc {

namespace {

// libcdio reports every failed open attempt of its image drivers on standard error; a drive
// without a disc is an ordinary state here, so its messages are dropped.
void quietLog(cdio_log_level_t, const char*)
{
}

void silenceLibrary()
{
    static const bool done = [] {
        cdio_log_set_handler(quietLog);
        return true;
    }();
    Q_UNUSED(done);
}

struct CdioCloser {
    void operator()(CdIo_t* p) const { cdio_destroy(p); }
};
using CdioHandle = std::unique_ptr<CdIo_t, CdioCloser>;

// An enhanced disc keeps its data track in a second session. The audio session's lead-out,
// lead-in and pregap (11 400 frames together) lie between the last audio track and that data
// track and belong to no track.
constexpr qint32 SessionGapFrames = 11400;

// libcdio's cdrdao driver looks for the data files a TOC file names relative to the process's
// working directory, not to the TOC file. A copy of the TOC file with those names made absolute
// is opened instead; the process's working directory stays untouched.
constexpr qint64 MaxTocFileBytes = 1024 * 1024;

std::unique_ptr<QTemporaryFile> tocWithAbsoluteNames(const QString& source)
{
    QFile file(source);
    if (file.size() > MaxTocFileBytes || !file.open(QIODevice::ReadOnly))
        return nullptr;
    const QDir folder = QFileInfo(source).absoluteDir();
    QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray& line : lines) {
        const QByteArray word = line.trimmed().split(' ').value(0).split('\t').value(0);
        if (word != "FILE" && word != "AUDIOFILE" && word != "DATAFILE")
            continue;
        const qsizetype open = line.indexOf('"');
        const qsizetype close = open < 0 ? -1 : line.indexOf('"', open + 1);
        if (close < 0)
            continue;
        const QString name = QFile::decodeName(line.mid(open + 1, close - open - 1));
        if (QDir::isRelativePath(name))
            line = line.left(open + 1) + QFile::encodeName(folder.absoluteFilePath(name)) + line.mid(close);
    }
    auto copy = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/kelvaro-XXXXXX.toc"));
    if (!copy->open() || copy->write(lines.join('\n')) < 0 || !copy->flush())
        return nullptr;
    return copy;
}

} // namespace

QList<CdDriveInfo> EnumerateDrives()
{
    silenceLibrary();
    QList<CdDriveInfo> drives;
    char** devices = cdio_get_devices(DRIVER_DEVICE);
    if (!devices)
        return drives;
    for (char** d = devices; *d; ++d) {
        CdDriveInfo drive{QString::fromLocal8Bit(*d), {}};
        if (CdioHandle cdio{cdio_open(*d, DRIVER_DEVICE)}) {
            cdio_hwinfo_t info{};
            if (cdio_get_hwinfo(cdio.get(), &info)) {
                drive.description = QString(QString::fromLatin1(info.psz_vendor).trimmed() + u' '
                                            + QString::fromLatin1(info.psz_model).trimmed())
                                        .trimmed();
            }
        }
        drives.append(drive);
    }
    cdio_free_device_list(devices);
    return drives;
}

std::optional<DiscToc> ReadDisc(const QString& source)
{
    silenceLibrary();
    std::unique_ptr<QTemporaryFile> tocCopy;
    if (source.endsWith(QLatin1String(".toc"), Qt::CaseInsensitive)) {
        tocCopy = tocWithAbsoluteNames(source);
        if (!tocCopy)
            return std::nullopt;
    }
    const QByteArray path = QFile::encodeName(tocCopy ? tocCopy->fileName() : source);
    CdioHandle cdio{cdio_open(path.constData(), DRIVER_UNKNOWN)};
    if (!cdio)
        return std::nullopt;
    const track_t first = cdio_get_first_track_num(cdio.get());
    const track_t count = cdio_get_num_tracks(cdio.get());
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0)
        return std::nullopt;
    const lsn_t leadout = cdio_get_track_lsn(cdio.get(), CDIO_CDROM_LEADOUT_TRACK);
    if (leadout == CDIO_INVALID_LSN)
        return std::nullopt;

    // Drives report where the last session starts; images have one session as far as libcdio knows.
    lsn_t lastSession = 0;
    if (cdio_get_last_session(cdio.get(), &lastSession) != DRIVER_OP_SUCCESS)
        lastSession = 0;

    DiscToc toc;
    toc.leadoutLsn = leadout;
    for (int t = first; t < first + count; ++t) {
        const lsn_t start = cdio_get_track_lsn(cdio.get(), static_cast<track_t>(t));
        if (start == CDIO_INVALID_LSN)
            return std::nullopt;
        CdTrack track;
        track.number = t;
        track.startLsn = start;
        track.audio = cdio_get_track_format(cdio.get(), static_cast<track_t>(t)) == TRACK_FORMAT_AUDIO;
        toc.tracks.append(track);
    }
    for (qsizetype i = 0; i < toc.tracks.size(); ++i) {
        CdTrack& track = toc.tracks[i];
        const bool last = i + 1 == toc.tracks.size();
        const qint32 end = last ? toc.leadoutLsn : toc.tracks[i + 1].startLsn;
        qint32 frames = end - track.startLsn;
        if (!last && lastSession > 0 && toc.tracks[i + 1].startLsn >= lastSession && track.startLsn < lastSession)
            frames -= SessionGapFrames;
        track.frames = qMax(frames, 0);
    }
    return toc;
}

} // namespace kelvaro::disc
