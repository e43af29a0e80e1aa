#pragma once

#include <QString>

namespace kelvaro {

// A folder path without trailing "/" (the root "/" stays as it is).
QString WithoutTrailingSlash(QString path);

} // namespace kelvaro
