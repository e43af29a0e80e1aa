// The floor any scan is measured against: open every audio file below the folders, read its
// first and last 64 KiB, close it. A scan that reads tags and stream headers should cost little
// more than this.
#include "scan/AlbumDiscovery.h"
#include "scan/AudioMasks.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const kelvaro::AudioMasks masks;
    constexpr qint64 chunk = 64 * 1024;
    qint64 files = 0;
    qint64 bytes = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString& root : QCoreApplication::arguments().mid(1)) {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!masks.matches(it.fileName()))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            bytes += file.read(chunk).size();
            if (file.size() > chunk && file.seek(file.size() - chunk))
                bytes += file.read(chunk).size();
            ++files;
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("baseline: %lld files, %.2f s, %.0f files/s (%lld bytes read)\n", static_cast<long long>(files), seconds,
                seconds > 0 ? files / seconds : 0.0, static_cast<long long>(bytes));
    return 0;
}
