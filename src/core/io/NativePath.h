#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/stat.h>

namespace kelvaro {

// File names on disk are bytes. Names copied from Windows archives and FAT drives are often in
// Windows-1251 or CP866 bytes, which are not UTF-8; such a name is shown decoded through
// AnsiCodec, and the path it is shown in is turned back into its bytes here, so that no entry is
// lost or unopenable because its name does not decode.

// The name to show for a name's bytes: the bytes as UTF-8 where they are valid UTF-8, otherwise
// decoded through AnsiCodec.
QString DecodedFileName(QByteArrayView name);

// Opens a path with ::open: its UTF-8 bytes first, and when no such path exists, the bytes with
// every part that does not exist in UTF-8 encoded back through AnsiCodec. -1 when neither opens.
int OpenNativePath(const QString& path, int flags);

// ::stat (following links) on a path found as OpenNativePath finds it.
bool StatNativePath(const QString& path, struct stat& info);
// Whether the path, found that way, is a regular file or a folder (links followed).
bool IsNativeFile(const QString& path);
bool IsNativeFolder(const QString& path);
// Whether something that is neither stands there: a device such as /dev/null, a named pipe or a
// socket. Such a target is written in place; saving to a temporary file and renaming it over the
// target would put an ordinary file where the device was.
bool IsNativeSpecialFile(const QString& path);

} // namespace kelvaro
