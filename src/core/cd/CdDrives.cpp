#include "cd/CdDrives.h"

#include "cd/DiscAccess.h"

#include <QtGlobal>

namespace kelvaro {

namespace {

// A program installed without its disc module cannot see drives or images: said once, on the
// program's warning channel, instead of passing for "no drive" or "no disc" unexplained.
const DiscAccess* discAccess()
{
    QString error;
    const DiscAccess* access = LoadDiscAccess(&error);
    if (!access) {
        static const bool told = [&] {
            qWarning("%s", qUtf8Printable(error));
            return true;
        }();
        Q_UNUSED(told);
    }
    return access;
}

} // namespace

QList<CdDriveInfo> EnumerateDrives()
{
    const DiscAccess* access = discAccess();
    return access ? access->enumerateDrives() : QList<CdDriveInfo>();
}

QString DriveItemText(const CdDriveInfo& drive)
{
    const qsizetype v = drive.description.indexOf(u'v');
    const QString model = v < 0 ? drive.description : drive.description.left(v);
    return drive.device + QStringLiteral(": ") + model.trimmed();
}

std::optional<DiscToc> ReadDisc(const QString& source)
{
    const DiscAccess* access = discAccess();
    return access ? access->readDisc(source) : std::nullopt;
}

} // namespace kelvaro
