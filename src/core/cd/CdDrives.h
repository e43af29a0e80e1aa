#pragma once

#include "cd/DiscToc.h"

#include <QList>
#include <QString>

#include <optional>

namespace kelvaro {

// A CD drive of the machine: its device node and the model text its firmware reports.
struct CdDriveInfo {
    QString device;      // "/dev/sr0"
    QString description; // vendor and model, blank-separated
};

// The CD drives libcdio finds, in its order (device name order on Linux).
QList<CdDriveInfo> EnumerateDrives();

// The drive list item: the device, ": ", then the model text up to the first lower-case "v",
// trimmed. Firmware revisions are reported as "v1.02" and similar and are not wanted in the list;
// a model without a "v" is kept whole.
QString DriveItemText(const CdDriveInfo& drive);

// The table of contents of the disc in a drive or of a disc image (.cue/.bin, .toc, .nrg),
// nothing when the source cannot be opened or holds no readable disc. The source is opened
// anew on every call, so a disc changed since the last call is seen.
std::optional<DiscToc> ReadDisc(const QString& source);

} // namespace kelvaro
