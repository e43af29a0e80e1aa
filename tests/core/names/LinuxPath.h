#pragma once

#include <QString>

namespace kelvaro::test {

// A Windows-style path of a test case as a Linux path: "D:\Music\..." becomes "/mnt/music/...",
// a folder on the drive root "D:\..." one on "/". The name checks and the generator must give
// the same results for both.
inline QString linuxPath(QString path)
{
    path.replace(QStringLiteral("D:\\Music\\"), QStringLiteral("/mnt/music/"));
    path.replace(QStringLiteral("D:\\"), QStringLiteral("/"));
    return path.replace(u'\\', u'/');
}

} // namespace kelvaro::test
