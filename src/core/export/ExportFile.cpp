/*
 * Replaces an export file without losing the old one: the new content is written to a hidden
 * temporary file in the target's folder, flushed to disk, given the target's permissions and
 * renamed over the target. ReplaceFile does the work around a caller-supplied writer that fills a
 * given path, and ReplaceFileWithBytes is that writer for a buffer already built in memory. A
 * device or named pipe skips the temporary file and is written directly. Nothing is written if the
 * target is an existing folder or a read-only file.
 */
#include "export/ExportFile.h"

#include "io/NativePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace kelvaro {

namespace {

// The data must be on the disk before the rename makes it the file, or a crash right after the
// rename could leave an empty file where the old one was.
bool syncToDisk(const QString& path)
{
    // A read-only descriptor is enough for fsync, and O_CLOEXEC keeps it out of any child process
    // started meanwhile.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The descriptor is closed whatever fsync returned, and only the fsync result decides the
    // answer.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

ExportResult ReplaceFile(const QString& path, const FileMaker& write)
{
    // A link whose target exists is swapped for that target, so the rename overwrites the linked
    // file and the link stays. A dangling link fails exists() and keeps its own path, so the link
    // itself is replaced.
    QFileInfo target(path);
    if (target.isSymLink() && target.exists())
        target = QFileInfo(target.canonicalFilePath());
    if (target.exists() && (target.isDir() || !target.isWritable()))
        return {ExportOutcome::InUse, {}};

    const QString finalPath = target.absoluteFilePath();
    if (IsNativeSpecialFile(finalPath)) {
        QString error;
        if (!write(finalPath, &error))
            return {ExportOutcome::Failed, error.isEmpty() ? CannotWriteFileText(finalPath) : error};
        return {ExportOutcome::Saved, {}};
    }
    // Same folder, because std::rename cannot move across file systems. For "/home/u/list.csv" the
    // name is like "/home/u/.list.csv.a1B2c3", hidden by the leading dot.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return {ExportOutcome::Failed, CannotWriteFileText(finalPath) + QStringLiteral(" (") + temporary.errorString() + u')'};
    // open() only reserves the unique name; closing lets the writer open the path itself.
    // Auto-removal stays on, so every early return below deletes the temporary file.
    temporary.close();

    QString error;
    if (!write(temporary.fileName(), &error))
        return {ExportOutcome::Failed, error.isEmpty() ? CannotWriteFileText(finalPath) : error};
    if (!syncToDisk(temporary.fileName()))
        return {ExportOutcome::Failed, CannotWriteFileText(finalPath)};

    // An existing target keeps its permissions. A new file gets owner read/write and read for
    // group and others, not the temporary file's own.
    const QFileDevice::Permissions permissions = target.exists()
        ? QFile::permissions(finalPath)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
            | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temporary.fileName(), permissions);

    // If the rename fails while a target exists, it counts as in use; otherwise the write has
    // failed.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(finalPath).constData()) != 0)
        return {target.exists() ? ExportOutcome::InUse : ExportOutcome::Failed, CannotWriteFileText(finalPath)};
    // The temporary name is gone after the rename, so the destructor must not try to remove it.
    temporary.setAutoRemove(false);
    return {ExportOutcome::Saved, {}};
}

ExportResult ReplaceFileWithBytes(const QString& path, const QByteArray& bytes)
{
    return ReplaceFile(path, [&](const QString& temporaryPath, QString* error) {
        QFile file(temporaryPath);
        // A short write or a failed flush counts as failure too. The message names the final path,
        // not the temporary one.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
            *error = CannotWriteFileText(path) + QStringLiteral(" (") + file.errorString() + u')';
            return false;
        }
        return true;
    });
}

QString FileInUseText()
{
    return QCoreApplication::translate("Export", "Файл используется другим приложением, запись невозможна!");
}

QString CannotWriteFileText(const QString& path)
{
    return QCoreApplication::translate("Export", "Не могу записать файл: ") + QDir::toNativeSeparators(path);
}

} // namespace kelvaro
