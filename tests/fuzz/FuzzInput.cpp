/*
 * Helpers that feed raw fuzz bytes to the program's readers: as an in-memory FileReader, as a file
 * written into one temporary folder per process, as UTF-8 text, or through a TrackReader's
 * per-file step.
 */
#include "FuzzInput.h"

#include "scan/TrackReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace kelvaro::fuzz {

namespace {

const QDir& inputFolder()
{
    // Built once on first use; the QTemporaryDir removes the folder when the static is destroyed
    // at exit. /dev/shm is preferred where it exists, so repeated writes go to tmpfs.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString shm = QStringLiteral("/dev/shm");
        const QString base = QDir(shm).exists() ? shm : QDir::tempPath();
        return std::make_unique<QTemporaryDir>(base + QStringLiteral("/kelvaro-fuzz-XXXXXX"));
    }();
    static const QDir dir(folder->path());
    return dir;
}

} // namespace

FileReader InputReader(const uint8_t* data, size_t size)
{
    return FileReader::fromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

QString InputFile(const uint8_t* data, size_t size, const QString& extension)
{
    const QString path = inputFolder().filePath(QStringLiteral("input") + extension);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("fuzz input: cannot write %s", qPrintable(path));
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

void ReadTrackAs(const uint8_t* data, size_t size, const QString& extension)
{
    // One reader serves every input; the filled TScanTrackInfo is discarded, since only the
    // reading itself is exercised.
    static TrackReader reader;
    TScanTrackInfo info;
    reader.ReadTrack(InputReader(data, size), QStringLiteral("input") + extension, true, info);
}

QString InputText(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace kelvaro::fuzz
