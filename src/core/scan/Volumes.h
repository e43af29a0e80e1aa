#pragma once

#include <QString>

#include <map>
#include <mutex>
#include <optional>

namespace kelvaro {

// What the program needs to know about the volume that holds a path. On Linux this is the
// mount that holds the path; the file-system name uses the names the disc volumes carry on
// the systems our users trade with ("CDFS" for ISO 9660, "UDF" for UDF).
struct VolumeInfo {
    QString mountRoot;       // the mount point, without trailing "/" except for "/" itself
    QString fileSystemName;  // empty when the volume could not be queried
    QString label;
    quint32 serial = 0;
};

// Hidden behind an interface so tests can put an album on a fake CD.
class VolumeQuery {
public:
    virtual ~VolumeQuery() = default;
    virtual VolumeInfo volumeOf(const QString& path) const = 0;
    // The same for a path whose device the caller knows already.
    virtual VolumeInfo volumeOf(const QString& path, quint64 device) const
    {
        Q_UNUSED(device);
        return volumeOf(path);
    }
};

// The real volumes of this machine, from the mount table and /dev/disk/by-uuid.
class SystemVolumeQuery final : public VolumeQuery {
public:
    VolumeInfo volumeOf(const QString& path) const override;
};

// The answers of another query, looked up once per device for the paths of one scan: paths on one
// device lie on one volume, so the mount table and the UUID links are read once per device rather
// than once per album. Mounts are taken to stay as they are while the scan runs; a bind mount of
// the same device elsewhere answers with the mount root met first. Shared by the scan's threads.
//
// Every album asks, so each thread also keeps the last answer to itself: no lock is taken and no
// text shared between threads is copied while the albums lie on one device.
class DeviceVolumeCache final : public VolumeQuery {
public:
    explicit DeviceVolumeCache(const VolumeQuery& volumes);
    VolumeInfo volumeOf(const QString& path) const override;
    VolumeInfo volumeOf(const QString& path, quint64 device) const override;

private:
    const VolumeQuery& m_volumes;
    // Tells this cache's answers from those of a cache that lived at the same address before.
    const quint64 m_serial;
    mutable std::mutex m_lock;
    mutable std::map<quint64, VolumeInfo> m_byDevice;
};

// The serial of a volume from its UUID text: the last eight hexadecimal digits, which is the
// serial a FAT or NTFS volume shows elsewhere ("1A2B-3C4D" gives 0x1a2b3c4d); 0 without any.
quint32 SerialFromUuid(const QString& uuid);

// The kernel's file-system type name in the form the rest of the program compares against.
QString FileSystemDisplayName(const QString& kernelType);

// "HDD" for anything but a disc; the serial in lower-case hexadecimal for CDFS and UDF volumes.
QString VolumeMediaId(const VolumeInfo& volume);

// "UID#A#" + volume id + "#" + the album path below the volume's mount point.
QString MakeUID(const QString& volumeId, const QString& mountRoot, const QString& albumPath);

// The label of the volume holding the path (on `device` when known), empty when it cannot be read.
QString VolumeLabel(const VolumeQuery& volumes, const QString& path, std::optional<quint64> device = std::nullopt);

} // namespace kelvaro
