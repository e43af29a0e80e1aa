#pragma once

#include "cd/CdDrives.h"
#include "cd/DiscToc.h"

#include <QList>
#include <QString>

#include <optional>

// libcdio's side of the drives and disc images, as cd/CdDrives.h describes them.
namespace kelvaro::disc {

QList<CdDriveInfo> EnumerateDrives();
std::optional<DiscToc> ReadDisc(const QString& source);

} // namespace kelvaro::disc
