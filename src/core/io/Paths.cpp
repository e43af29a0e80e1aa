/*
 * Strips trailing slashes from a path; a lone "/" stays.
 */
#include "io/Paths.h"

namespace kelvaro {

QString WithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace kelvaro
