/*
 * Looks for a shipped file in two places relative to the executable's folder and returns the first
 * one that exists, as a cleaned absolute path.
 */
#include "settings/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

namespace kelvaro {

QString FindProgramFile(const QString& relativePath, const QString& programFolder)
{
    const QDir folder(programFolder);
    // The folder beside the executable is tried first, so a file there wins over the share folder.
    for (const QString& candidate : {folder.filePath(relativePath),
                                     folder.filePath(QStringLiteral("../share/kelvaro/") + relativePath)}) {
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    }
    return {};
}

} // namespace kelvaro
