#include "settings/CddbSettings.h"

#include "io/IniFile.h"

namespace kelvaro {

namespace {

const QString Section = QStringLiteral("CDDB");

} // namespace

CddbSettings CddbSettings::Load(const IniFile& ini)
{
    CddbSettings s;
    s.host = ini.readString(Section, QStringLiteral("Server"), s.host).trimmed();
    const int port = ini.readInt(Section, QStringLiteral("Port"), s.port);
    if (port > 0 && port <= 65535)
        s.port = port;
    s.email = ini.readString(Section, QStringLiteral("Email"), s.email).trimmed();
    if (s.host.isEmpty())
        s.host = CddbSettings().host;
    return s;
}

void CddbSettings::Save(IniFile& ini) const
{
    ini.writeString(Section, QStringLiteral("Server"), host);
    ini.writeInt(Section, QStringLiteral("Port"), port);
    ini.writeString(Section, QStringLiteral("Email"), email);
}

QString CddbSettings::serverUrl() const
{
    return QStringLiteral("http://%1:%2").arg(host).arg(port);
}

} // namespace kelvaro
