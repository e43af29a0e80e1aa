#pragma once

#include "cd/DiscAccess.h"

namespace kelvaro::disc {

// QtNetwork's side of the CDDB client, as cd/DiscAccess.h describes it.
HttpReply HttpGet(const QString& url, int timeoutMs, qint64 maxBytes);

} // namespace kelvaro::disc
