/*
 * Repairs stored CDDB settings by trimming texts and falling back to the member defaults, and
 * builds the request base URL from them.
 */
#include "settings/CddbSettings.h"

namespace kelvaro {

void CddbSettings::Normalize()
{
    const CddbSettings defaults;
    host = host.trimmed();
    email = email.trimmed();
    if (host.isEmpty())
        host = defaults.host;
    if (port <= 0 || port > 65535)
        port = defaults.port;
}

QString CddbSettings::serverUrl() const
{
    return QStringLiteral("http://%1:%2").arg(host).arg(port);
}

} // namespace kelvaro
