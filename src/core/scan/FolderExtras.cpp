#include "scan/FolderExtras.h"

#include "scan/AlbumDiscovery.h"
#include "scan/AudioMasks.h"
#include "scan/FolderWalk.h"

#include <span>

namespace kelvaro {

namespace {

// Lower-case extensions, dot included; a file's extension is compared in lower case.
using ExtensionSet = std::span<const QLatin1StringView>;

constexpr QLatin1StringView coverExtensions[] {QLatin1StringView(".jpg"), QLatin1StringView(".jpeg"),
                                               QLatin1StringView(".gif"), QLatin1StringView(".bmp"),
                                               QLatin1StringView(".png"), QLatin1StringView(".tif")};
constexpr QLatin1StringView logExtensions[] {QLatin1StringView(".log")};
constexpr QLatin1StringView videoExtensions[] {QLatin1StringView(".avi"), QLatin1StringView(".mpeg"),
                                               QLatin1StringView(".mpg"), QLatin1StringView(".mov"),
                                               QLatin1StringView(".dat"), QLatin1StringView(".vob"),
                                               QLatin1StringView(".wmv"), QLatin1StringView(".m2v")};

bool hasExtensionIn(const QString& fileName, ExtensionSet extensions)
{
    const QString extension = FileExtension(fileName).toLower();
    for (const QLatin1StringView wanted : extensions) {
        if (extension == wanted)
            return true;
    }
    return false;
}

// The search the three flags share; stops at the first matching file. A folder that is no
// folder (an empty path included) or that the walk is already inside is not searched.
bool findFile(const QString& folder, ExtensionSet extensions, FolderWalkPath& path)
{
    const auto entered = path.enter(folder);
    if (!entered)
        return false;
    for (const QFileInfo& entry : FolderEntries(folder)) {
        if (entry.isDir()) {
            if (!IsSkippedFolderName(entry.fileName()) && findFile(entry.filePath(), extensions, path))
                return true;
        } else if (hasExtensionIn(entry.fileName(), extensions)) {
            return true;
        }
    }
    return false;
}

bool hasFileBelow(const QString& folder, ExtensionSet extensions)
{
    FolderWalkPath path;
    return findFile(folder, extensions, path);
}

quint64 sizeBelow(const QString& folder, FolderWalkPath& path)
{
    const auto entered = path.enter(folder);
    if (!entered)
        return 0;
    quint64 total = 0;
    for (const QFileInfo& entry : FolderEntries(folder)) {
        if (entry.isDir())
            total += sizeBelow(entry.filePath(), path);
        else
            total += quint64(qMax<qint64>(0, entry.size()));
    }
    return total;
}

} // namespace

bool HasCovers(const QString& folder)
{
    return hasFileBelow(folder, coverExtensions);
}

bool HasLog(const QString& folder)
{
    return hasFileBelow(folder, logExtensions);
}

bool HasVideo(const QString& folder)
{
    return hasFileBelow(folder, videoExtensions);
}

quint64 AlbumFolderSize(const QString& folder)
{
    FolderWalkPath path;
    return sizeBelow(folder, path);
}

QString DiscIdentifier(const QString& edID, const VolumeQuery& volumes, const QString& albumPath)
{
    return edID.isEmpty() ? VolumeLabel(volumes, albumPath) : edID;
}

QString ContentsText(bool imageMode, bool lossless, bool covers, bool log, bool video)
{
    QString text;
    if (!imageMode)
        text = QStringLiteral("Tracks");
    else if (lossless)
        text = QStringLiteral("Image & CUE");
    if (log)
        text += QStringLiteral(" & LOG");
    if (covers)
        text += QStringLiteral(" & Covers");
    if (video)
        text += QStringLiteral(" & Video");
    return text;
}

} // namespace kelvaro
