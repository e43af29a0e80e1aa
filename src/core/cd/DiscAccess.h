#pragma once

#include "cd/CdDrives.h"
#include "cd/DiscToc.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kelvaro {

// What a CDDB request over HTTP came to.
struct HttpReply {
    enum class Outcome { Received, TimedOut, TooLarge, Failed };
    Outcome outcome = Outcome::Failed;
    QByteArray body;   // when received
    QString error;     // the network's description of a failure
};

// The parts that need libcdio (drives and disc images) and QtNetwork (the CDDB client) live in a
// module of their own, libkelvaro-disc.so (see io/ProgramModule.h), loaded the first time a drive,
// an image or a CDDB server is asked: a scan or an export needs neither.
struct DiscAccess {
    QList<CdDriveInfo> (*enumerateDrives)();
    std::optional<DiscToc> (*readDisc)(const QString& source);
    // A blocking GET: the caller waits in a local event loop, so a window keeps painting. A body
    // over `maxBytes` is abandoned as too large, a reply later than `timeoutMs` as timed out.
    HttpReply (*httpGet)(const QString& url, int timeoutMs, qint64 maxBytes);
};

// The module's name for its table.
inline constexpr char DiscAccessEntry[] = "kelvaro_disc_access";

// The module's functions, the module loaded on the first call; nullptr with a description in
// `error` when it cannot be loaded.
const DiscAccess* LoadDiscAccess(QString* error);

} // namespace kelvaro
