#include "io/NativePath.h"

#include "io/AnsiCodec.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace kelvaro {

namespace {

// A name's bytes as Qt makes them on Linux (QFile::encodeName: UTF-8, whatever the locale says),
// by the direct conversion: every open and stat of a scan passes here.
QByteArray utf8Name(const QString& name)
{
    return name.toUtf8();
}

// The path's bytes with each part that does not exist in UTF-8 encoded through AnsiCodec; empty
// when a part exists in neither form or when no part needed the code page (the UTF-8 form was
// tried already). One lstat per part, and only for paths whose UTF-8 form is missing.
QByteArray ansiPath(const QString& path)
{
    QByteArray native = path.startsWith(u'/') ? QByteArrayLiteral("/") : QByteArray();
    bool encoded = false;
    struct stat info {};
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        const QByteArray prefix = native.isEmpty() || native.endsWith('/') ? native : native + '/';
        const QByteArray utf8 = prefix + utf8Name(part);
        if (::lstat(utf8.constData(), &info) == 0) {
            native = utf8;
            continue;
        }
        if (!AnsiCodec::canEncode(part))
            return QByteArray();
        const QByteArray ansi = prefix + AnsiCodec::encode(part);
        if (ansi == utf8 || ::lstat(ansi.constData(), &info) != 0)
            return QByteArray();
        native = ansi;
        encoded = true;
    }
    return encoded ? native : QByteArray();
}

} // namespace

QString DecodedFileName(QByteArrayView name)
{
    // Every name of every listed folder comes here; an ASCII name reads the same in every
    // encoding, and the plain conversion is the quickest. Qt takes names on Linux as UTF-8
    // (QFile::decodeName), whatever the locale says.
    if (std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(name);
    return name.isValidUtf8() ? QString::fromUtf8(name) : AnsiCodec::decode(name);
}

int OpenNativePath(const QString& path, int flags)
{
    const int fd = ::open(utf8Name(path).constData(), flags);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    const QByteArray ansi = ansiPath(path);
    return ansi.isEmpty() ? -1 : ::open(ansi.constData(), flags);
}

bool StatNativePath(const QString& path, struct stat& info)
{
    if (::stat(utf8Name(path).constData(), &info) == 0)
        return true;
    if (errno != ENOENT)
        return false;
    const QByteArray ansi = ansiPath(path);
    return !ansi.isEmpty() && ::stat(ansi.constData(), &info) == 0;
}

bool IsNativeFile(const QString& path)
{
    struct stat info {};
    return StatNativePath(path, info) && S_ISREG(info.st_mode);
}

bool IsNativeFolder(const QString& path)
{
    struct stat info {};
    return StatNativePath(path, info) && S_ISDIR(info.st_mode);
}

bool IsNativeSpecialFile(const QString& path)
{
    struct stat info {};
    return StatNativePath(path, info) && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

} // namespace kelvaro
