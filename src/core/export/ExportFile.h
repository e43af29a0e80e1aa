#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kelvaro {

enum class ExportOutcome {
    Saved,
    InUse,   // the existing file cannot be replaced; nothing was written
    Failed,  // the new file could not be written; the existing one is untouched
};

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::Failed;
    QString error; // what went wrong, for Failed
};

// Writes a new file at `path` without ever losing the one there: `write` makes the whole file
// under a temporary name in the same folder, which is then renamed over the target in one step.
// A target that exists but may not be written (read-only, a folder) counts as in use, as does a
// target the rename cannot replace. A symbolic link is followed, so the linked file is replaced.
// The new file keeps the permissions of the one it replaces. A device or named pipe standing at
// `path` (IsNativeSpecialFile) is not replaced but written: `write` is given `path` itself.
using FileMaker = std::function<bool(const QString& temporaryPath, QString* error)>;
ExportResult ReplaceFile(const QString& path, const FileMaker& write);

// The same for bytes made in memory.
ExportResult ReplaceFileWithBytes(const QString& path, const QByteArray& bytes);

// The message for ExportOutcome::InUse.
QString FileInUseText();
// The message for a file that could not be written.
QString CannotWriteFileText(const QString& path);

} // namespace kelvaro
