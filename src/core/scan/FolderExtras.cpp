/*
 * Reads everything an album folder holds besides its audio from a FolderSnapshot already taken, so
 * none of these questions lists the disc again. The three flag searches share one recursive walk
 * over the snapshot's entries and stop at the first match. AlbumFolderSize walks the same tree and
 * adds up every file. DiscIdentifier and ContentsText only combine values they are given.
 */
#include "scan/FolderExtras.h"

#include "names/TextCase.h"
#include "scan/AlbumDiscovery.h"

#include <algorithm>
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

// Only the text from the last dot counts: "cover.back.JPG" gives ".JPG", which matches ".jpg",
// while "readme" has no dot and is never matched.
bool hasExtensionIn(const QString& fileName, ExtensionSet extensions)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    // Every file of every album passes here: compared without a lower-case copy.
    const QStringView extension = QStringView(fileName).sliced(dot);
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](QLatin1StringView wanted) { return EqualsLowerCase(extension, wanted); });
}

// The search the three flags share; stops at the first matching file.
bool hasFileBelow(const FolderSnapshot& folder, ExtensionSet extensions)
{
    for (const FolderSnapshot::Entry& entry : folder.entries()) {
        if (entry.isDir) {
            // An entry whose folder is null was refused by the walk (a link back up the tree) or
            // could not be listed, so it is passed over rather than entered.
            if (entry.folder && !IsSkippedFolderName(entry.name) && hasFileBelow(*entry.folder, extensions))
                return true;
        } else if (hasExtensionIn(entry.name, extensions)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool HasCovers(const FolderSnapshot& folder)
{
    return hasFileBelow(folder, coverExtensions);
}

bool HasLog(const FolderSnapshot& folder)
{
    return hasFileBelow(folder, logExtensions);
}

bool HasVideo(const FolderSnapshot& folder)
{
    return hasFileBelow(folder, videoExtensions);
}

quint64 AlbumFolderSize(const FolderSnapshot& folder)
{
    quint64 total = 0;
    // Unlike hasFileBelow, no folder name is skipped here.
    for (const FolderSnapshot::Entry& entry : folder.entries()) {
        if (entry.isDir) {
            if (entry.folder)
                total += AlbumFolderSize(*entry.folder);
        } else {
            // Broken links carry size 0, so they add nothing to the total.
            total += quint64(entry.size);
        }
    }
    return total;
}

QString DiscIdentifier(const QString& edID, const VolumeQuery& volumes, const QString& albumPath,
                       std::optional<quint64> device)
{
    // A typed identifier wins even when the volume has a label; the volume is looked up only when
    // the field is empty.
    return edID.isEmpty() ? VolumeLabel(volumes, albumPath, device) : edID;
}

// The extras are always appended in the order LOG, Covers, Video, whatever the argument order: an
// album of tracks with covers and video gives "Tracks & Covers & Video".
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
