#pragma once

#include <QString>

namespace kelvaro {

// Where CDDB lookups go and how the program introduces itself there, kept in [CDDB].
struct CddbSettings {
    QString host = QStringLiteral("gnudb.gnudb.org");
    int port = 80;
    QString email = QStringLiteral("kelvaro@localhost"); // user@host sent in the hello values

    // A stored host that is empty or a port outside 1..65535 gives the default back.
    void Normalize();
    // "http://host:port", the base of every request.
    QString serverUrl() const;

    bool operator==(const CddbSettings&) const = default;
};

} // namespace kelvaro
