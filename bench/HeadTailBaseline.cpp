// The floor any scan is measured against: over the same walk, open every audio file, read its
// first and last 4 KiB, close it. A scan that reads tags and stream headers cannot cost less.
#include "AudioWalk.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr qint64 chunk = 4 * 1024;
    kelvaro::bench::timeWalk("floor (4K+4K)", QCoreApplication::arguments().mid(1), [](const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        char buffer[chunk];
        const ssize_t head = ::pread(fd, buffer, chunk, 0);
        const off_t size = ::lseek(fd, 0, SEEK_END);
        if (head == chunk && size > chunk)
            (void)::pread(fd, buffer, chunk, size - chunk);
        ::close(fd);
        return head >= 0;
    });
    return 0;
}
