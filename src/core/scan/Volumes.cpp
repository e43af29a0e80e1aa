/*
 * Answers the scan's volume questions on Linux. SystemVolumeQuery reads the mount through
 * QStorageInfo and the serial from the device's link under /dev/disk/by-uuid. DeviceVolumeCache
 * keys another query's answers by the stat device number, so each device is queried once and each
 * thread can repeat its last answer without taking the lock. The free functions turn those answers
 * into the texts the program stores: a serial from the UUID's hex digits, disc file-system names,
 * the media id and the album UID built from the path below the mount root.
 */
#include "scan/Volumes.h"

#include "io/NativePath.h"
#include "io/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <atomic>
#include <sys/stat.h>

namespace kelvaro {

namespace {

// The UUID of a block device, found through the udev links that name devices by UUID.
QString uuidOfDevice(const QByteArray& device)
{
    // A device text that is not an absolute path has no link to be matched against, so it gets no
    // UUID.
    if (device.isEmpty() || !device.startsWith('/'))
        return {};
    // Both sides are compared canonicalised, because the entries under by-uuid are symlinks to
    // relative device names; a device that cannot be resolved gives nothing.
    const QString canonicalDevice = QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath();
    if (canonicalDevice.isEmpty())
        return {};
    const QDir byUuid(QStringLiteral("/dev/disk/by-uuid"));
    // The links point at device nodes, and QDir lists device files only under System, so Files
    // alone would miss them.
    const QFileInfoList links = byUuid.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& link : links) {
        // The first link whose target is the device wins; its own name is the UUID text.
        if (link.canonicalFilePath() == canonicalDevice)
            return link.fileName();
    }
    return {};
}

} // namespace

VolumeInfo SystemVolumeQuery::volumeOf(const QString& path) const
{
    const QStorageInfo storage(path);
    VolumeInfo info;
    // A path QStorageInfo cannot place leaves every text empty and the serial 0, which
    // VolumeMediaId turns into "HDD".
    if (!storage.isValid())
        return info;
    info.mountRoot = WithoutTrailingSlash(storage.rootPath());
    info.fileSystemName = FileSystemDisplayName(QString::fromLatin1(storage.fileSystemType()));
    info.label = storage.name();
    // A device without a by-uuid link gets serial 0.
    info.serial = SerialFromUuid(uuidOfDevice(storage.device()));
    return info;
}

DeviceVolumeCache::DeviceVolumeCache(const VolumeQuery& volumes)
    : m_volumes(volumes)
    , m_serial([] {
        // The counter is process-wide and the first cache gets 1, so the zero in a fresh thread's
        // LastAnswer never matches any cache.
        static std::atomic<quint64> caches {0};
        return ++caches;
    }())
{
}

VolumeInfo DeviceVolumeCache::volumeOf(const QString& path) const
{
    struct stat info {};
    // A path that cannot be stat'd has no device to key on, so the wrapped query answers it
    // directly and nothing is cached.
    if (!StatNativePath(path, info))
        return m_volumes.volumeOf(path);
    return volumeOf(path, quint64(info.st_dev));
}

VolumeInfo DeviceVolumeCache::volumeOf(const QString& path, quint64 device) const
{
    struct LastAnswer {
        quint64 cache = 0;
        quint64 device = 0;
        VolumeInfo volume;
    };
    // One per thread, shared by every cache on that thread; it remembers only the last cache and
    // device pair asked.
    thread_local LastAnswer last;
    if (last.cache == m_serial && last.device == device)
        return last.volume;

    VolumeInfo volume;
    bool known = false;
    {
        const std::lock_guard lock(m_lock);
        // Only the map lookup runs under the lock; the wrapped query below runs outside it, so
        // other threads are not held up while a volume is read.
        if (const auto found = m_byDevice.find(device); found != m_byDevice.end()) {
            volume = found->second;
            known = true;
        }
    }
    if (!known) {
        volume = m_volumes.volumeOf(path);
        const std::lock_guard lock(m_lock);
        // try_emplace keeps the entry of a thread that stored this device first, and every thread
        // takes the stored value, so all threads give one answer per device.
        volume = m_byDevice.try_emplace(device, std::move(volume)).first->second;
    }
    // This thread's own copies of the texts, so that handing them on touches no shared count.
    const auto own = [](const QString& text) {
        // Building from the raw characters gives a separate copy; a null text stays null instead
        // of becoming empty.
        return text.isNull() ? QString() : QString(text.constData(), text.size());
    };
    last = {m_serial, device, {own(volume.mountRoot), own(volume.fileSystemName), own(volume.label), volume.serial}};
    return last.volume;
}

quint32 SerialFromUuid(const QString& uuid)
{
    QString hex;
    // Only hexadecimal digits are kept: "1A2B-3C4D" becomes "1A2B3C4D", which reads as 0x1a2b3c4d.
    for (const QChar c : uuid) {
        if (c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'))
            hex.append(c);
    }
    if (hex.isEmpty())
        return 0;
    // The last eight digits keep the value within 32 bits: a UUID ending in "0123456789ab" gives
    // 0x456789ab.
    return hex.right(8).toUInt(nullptr, 16);
}

QString FileSystemDisplayName(const QString& kernelType)
{
    // Only these two types are renamed; "ext4" and the like pass through as the kernel names them.
    if (kernelType == QLatin1String("iso9660"))
        return QStringLiteral("CDFS");
    if (kernelType == QLatin1String("udf"))
        return QStringLiteral("UDF");
    return kernelType;
}

QString VolumeMediaId(const VolumeInfo& volume)
{
    if (volume.fileSystemName == QLatin1String("CDFS") || volume.fileSystemName == QLatin1String("UDF"))
        return QString::number(volume.serial, 16);
    return QStringLiteral("HDD");
}

QString MakeUID(const QString& volumeId, const QString& mountRoot, const QString& albumPath)
{
    // Both sides lose a trailing slash first, so "/media/cd/" and "/media/cd" compare as one root.
    QString relative = WithoutTrailingSlash(albumPath);
    const QString root = WithoutTrailingSlash(mountRoot);
    // Strip the mount point only on a component boundary: "/media/cd" does not hold "/media/cdrom".
    if (root == QLatin1String("/") && relative.startsWith(u'/'))
        relative.remove(0, 1);
    else if (!root.isEmpty() && (relative == root || relative.startsWith(root + u'/')))
        relative = relative.mid(root.size() + 1);
    // Root "/media/cd" and album "/media/cd/Rock/X" on volume "HDD" give "UID#A#HDD#Rock/X"; an
    // album equal to its root leaves an empty tail, and an album outside the root keeps its whole
    // path.
    return QStringLiteral("UID#A#") + volumeId + u'#' + relative;
}

QString VolumeLabel(const VolumeQuery& volumes, const QString& path, std::optional<quint64> device)
{
    // The label is cut to at most 260 characters.
    return (device ? volumes.volumeOf(path, *device) : volumes.volumeOf(path)).label.left(260);
}

} // namespace kelvaro
