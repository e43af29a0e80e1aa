#pragma once

#include <QString>

namespace kelvaro {

class IniFile;

// Where CDDB lookups go and how the program introduces itself there, kept in [CDDB].
struct CddbSettings {
    QString host = QStringLiteral("gnudb.gnudb.org");
    int port = 80;
    QString email = QStringLiteral("kelvaro@localhost"); // user@host sent in the hello values

    static CddbSettings Load(const IniFile& ini);
    void Save(IniFile& ini) const;
    // "http://host:port", the base of every request.
    QString serverUrl() const;

    bool operator==(const CddbSettings&) const = default;
};

} // namespace kelvaro
