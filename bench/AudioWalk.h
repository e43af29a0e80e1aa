#pragma once

// The walk both baselines share: every audio file below the folders, in the folders a scan enters
// (not the recycle bin nor the volume information), found with one listing per folder.
#include "scan/AlbumDiscovery.h"
#include "scan/AudioMasks.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <functional>

namespace kelvaro::bench {

inline void walkAudioFiles(const QString& folder, const AudioMasks& masks, const std::function<void(const QString&)>& visit)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            if (!info.isSymLink() && !IsSkippedFolderName(info.fileName()))
                walkAudioFiles(path, masks, visit);
        } else if (masks.matches(info.fileName())) {
            visit(path);
        }
    }
}

// Runs `read` on every audio file below the folders and prints "name: files, seconds, files/s".
inline void timeWalk(const char* name, const QStringList& folders, const std::function<bool(const QString&)>& read)
{
    const AudioMasks masks;
    qint64 files = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString& folder : folders)
        walkAudioFiles(folder, masks, [&](const QString& path) { files += read(path) ? 1 : 0; });
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%-18s %7lld files  %7.2f s  %9.0f files/s\n", name, static_cast<long long>(files), seconds,
                seconds > 0 ? double(files) / seconds : 0.0);
}

} // namespace kelvaro::bench
