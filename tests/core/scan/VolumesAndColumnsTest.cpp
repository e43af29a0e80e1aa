/*
 * Tests how a volume and an album folder are identified, and the keys of the grid columns.
 * VolumeMediaId gives the volume serial in lower-case hex, without leading zeros, for disc file
 * systems and HDD for anything else. SerialFromUuid takes the last eight hex digits of a UUID.
 * MakeUID joins the media id with the folder path below the mount point. DeviceVolumeCache wraps a
 * VolumeQuery and asks it once per device. The column tests cover round trips between key and
 * text, which stored orders are valid, and the interlock of the three bitrate boxes.
 */
#include "scan/ColumnKeys.h"
#include "scan/Volumes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace kelvaro;

TEST(Volumes, MediaIdIsTheSerialOnlyForDiscs)
{
    struct Case {
        const char* kernelType;
        quint32 serial;
        const char* id;
    } cases[] = {
        {"iso9660", 0x1a2b3c4d, "1a2b3c4d"},
        {"udf", 0x00000abc, "abc"},
        {"ext4", 0x1a2b3c4d, "HDD"},
        {"vfat", 0x1a2b3c4d, "HDD"},
        {"", 0, "HDD"}, // a volume that could not be queried
    };
    // The kernel type goes through FileSystemDisplayName first, so the pair is tested together. A
    // volume with an empty type and a zero serial also gives HDD.
    for (const Case& c : cases) {
        VolumeInfo v{QStringLiteral("/mnt"), FileSystemDisplayName(QString::fromLatin1(c.kernelType)), QString(), c.serial};
        EXPECT_EQ(VolumeMediaId(v), QString::fromLatin1(c.id)) << c.kernelType;
    }
}

TEST(Volumes, SerialComesFromTheLastEightHexDigitsOfTheUuid)
{
    // The separator is dropped, leaving the eight digits 1A2B3C4D.
    EXPECT_EQ(SerialFromUuid(QStringLiteral("1A2B-3C4D")), 0x1a2b3c4du);
    // Of the sixteen digits only the last eight, 89ABCDEF, are kept.
    EXPECT_EQ(SerialFromUuid(QStringLiteral("0123456789ABCDEF")), 0x89abcdefu);
    // The digits are 2009010512345600; the last eight are 12345600.
    EXPECT_EQ(SerialFromUuid(QStringLiteral("2009-01-05-12-34-56-00")), 0x12345600u);
    // Empty text gives 0.
    EXPECT_EQ(SerialFromUuid(QString()), 0u);
}

TEST(Volumes, UidHoldsThePathBelowTheMountPoint)
{
    // With the root as mount point, the path keeps everything but its leading slash. The trailing
    // slash is dropped as well.
    EXPECT_EQ(MakeUID(QStringLiteral("HDD"), QStringLiteral("/"), QStringLiteral("/home/u/Music/A - 2001 - B/")),
              QStringLiteral("UID#A#HDD#home/u/Music/A - 2001 - B"));
    // The mount point is removed together with the slash that follows it.
    EXPECT_EQ(MakeUID(QStringLiteral("1a2b3c4d"), QStringLiteral("/media/cdrom"), QStringLiteral("/media/cdrom/A - 2001 - B")),
              QStringLiteral("UID#A#1a2b3c4d#A - 2001 - B"));
    // A mount point is stripped on a whole component only.
    EXPECT_EQ(MakeUID(QStringLiteral("HDD"), QStringLiteral("/media/cd"), QStringLiteral("/media/cdrom/X")),
              QStringLiteral("UID#A#HDD#/media/cdrom/X"));
}

TEST(Volumes, TheRealVolumeOfAFolderIsFound)
{
    // Runs against the real system, so it checks only that the mount root is a prefix of /tmp,
    // whatever file system /tmp is on.
    const VolumeInfo v = SystemVolumeQuery().volumeOf(QStringLiteral("/tmp"));
    EXPECT_FALSE(v.mountRoot.isEmpty());
    EXPECT_TRUE(QStringLiteral("/tmp").startsWith(v.mountRoot));
}

// A scan asks for the volume of every album; the cache asks the system once per device and
// answers what the system would.
TEST(Volumes, CacheAsksOncePerDevice)
{
    // Counts its calls; asked is mutable because volumeOf is const. The label names the path it
    // was asked about, so the test can see which path reached the system.
    class CountingVolumes : public VolumeQuery {
    public:
        VolumeInfo volumeOf(const QString& path) const override
        {
            ++asked;
            return {path, QStringLiteral("ext4"), QStringLiteral("label of ") + path, 7};
        }
        mutable int asked = 0;
    };
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("a/b")));
    CountingVolumes system;
    const DeviceVolumeCache cache(system);
    EXPECT_EQ(cache.volumeOf(dir.path()).label, QStringLiteral("label of ") + dir.path());
    // a/b lies on the same device, yet the label names dir, not a/b: the answer came from the
    // cache.
    EXPECT_EQ(cache.volumeOf(dir.filePath(QStringLiteral("a/b"))).label, QStringLiteral("label of ") + dir.path());
    EXPECT_EQ(system.asked, 1);
    // A path that cannot be looked at is passed on as it is.
    const QString missing = dir.filePath(QStringLiteral("missing"));
    // The missing path has no device to look up, so it goes to the system directly and the count
    // becomes 2.
    EXPECT_EQ(cache.volumeOf(missing).label, QStringLiteral("label of ") + missing);
    EXPECT_EQ(system.asked, 2);

    // The next scan's cache, made where this one was, asks its own system: nothing this
    // thread kept of the last answer carries over.
    std::optional<DeviceVolumeCache> scan;
    // Each pass builds a new NamedVolumes and a new cache in the same optional. The cache is reset
    // before named leaves scope at the end of the pass.
    for (const char* name : {"first", "second"}) {
        class NamedVolumes : public VolumeQuery {
        public:
            explicit NamedVolumes(QString name) : m_name(std::move(name)) {}
            VolumeInfo volumeOf(const QString&) const override { return {QStringLiteral("/"), QString(), m_name, 0}; }

        private:
            QString m_name;
        };
        const NamedVolumes named{QLatin1String(name)};
        scan.emplace(named);
        // The label must be this pass's name. The second pass reading "first" would mean an answer
        // had carried over.
        EXPECT_EQ(VolumeLabel(*scan, dir.path()), QLatin1String(name));
        scan.reset();
    }
}

TEST(ColumnKeys, KeysRoundTripAndKeepTheirDefaultOrder)
{
    // One key per ColumnKey, ERRORS first and *** last.
    ASSERT_EQ(DefaultColumnOrder().size(), ColumnCount);
    EXPECT_EQ(DefaultColumnOrder().first(), QStringLiteral("ERRORS"));
    EXPECT_EQ(DefaultColumnOrder().last(), QStringLiteral("***"));
    // Position i maps back to enum value i, so the default order is the enum order.
    for (int i = 0; i < ColumnCount; ++i)
        EXPECT_EQ(ColumnKeyFromText(DefaultColumnOrder()[i]), static_cast<ColumnKey>(i));
    EXPECT_EQ(ColumnKeyText(ColumnKey::Path), QStringLiteral("PATH"));
    EXPECT_FALSE(ColumnKeyFromText(QStringLiteral("path")).has_value()); // keys compare with case
}

TEST(ColumnKeys, StoredOrderIsValidOnlyWithErrorsAndCheckFirstAndEveryKey)
{
    QStringList moved = DefaultColumnOrder();
    // Index 29 holds PATH. Moving it to index 2 leaves ERRORS and # in the first two places, so
    // the order stays valid.
    moved.move(29, 2); // PATH to the far left
    EXPECT_TRUE(IsValidColumnOrder(moved));

    QStringList swapped = DefaultColumnOrder();
    // Swapping puts # before ERRORS, which makes the order invalid.
    swapped.swapItemsAt(0, 1);
    EXPECT_FALSE(IsValidColumnOrder(swapped));

    QStringList missing = DefaultColumnOrder();
    // An order with one key missing is invalid, and so is an empty one.
    missing.removeAt(10);
    EXPECT_FALSE(IsValidColumnOrder(missing));
    EXPECT_FALSE(IsValidColumnOrder({}));
}

// The three flags are the box states after the click. In these cases ApplyBitrateInterlock never
// leaves BITRATE on together with TYPE or VALUE, and it turns TYPE and VALUE on and off as a pair.
TEST(ColumnKeys, BitrateInterlock)
{
    struct Case {
        const char* name;
        bool bitrate, type, value; // states after the click
        BitrateBox clicked;
        bool wantBitrate, wantType, wantValue;
    } cases[] = {
        {"checking BITRATE unchecks both others", true, true, true, BitrateBox::Bitrate, true, false, false},
        {"unchecking BITRATE leaves the others", false, false, false, BitrateBox::Bitrate, false, false, false},
        {"checking TYPE unchecks BITRATE and checks VALUE", true, true, false, BitrateBox::BitrType, false, true, true},
        {"checking VALUE unchecks BITRATE and checks TYPE", true, false, true, BitrateBox::BitrValue, false, true, true},
        {"unchecking VALUE unchecks TYPE", false, true, false, BitrateBox::BitrValue, false, false, false},
        {"unchecking TYPE unchecks VALUE", false, false, true, BitrateBox::BitrType, false, false, false},
    };
    for (const Case& c : cases) {
        ColumnVisibility v;
        v.chbBitrate = c.bitrate;
        v.chbBitrType = c.type;
        v.chbBitrValue = c.value;
        ApplyBitrateInterlock(v, c.clicked);
        EXPECT_EQ(v.chbBitrate, c.wantBitrate) << c.name;
        EXPECT_EQ(v.chbBitrType, c.wantType) << c.name;
        EXPECT_EQ(v.chbBitrValue, c.wantValue) << c.name;
        // The Bitrate column is shown exactly when its box ends up checked.
        EXPECT_EQ(IsColumnShown(ColumnKey::Bitrate, v), c.wantBitrate) << c.name;
    }
}
