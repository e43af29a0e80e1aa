/*
 * Picks the settings file path from three choices in priority order; the returned path need not
 * exist yet.
 */
#include "settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kelvaro {

QString SettingsFilePath(const QString& explicitPath, const QString& programFolder)
{
    if (!explicitPath.isEmpty())
        return QFileInfo(explicitPath).absoluteFilePath();
    const QString beside = QDir(programFolder).filePath(QStringLiteral("Settings.ini"));
    if (QFileInfo::exists(beside) || QFileInfo(programFolder).isWritable())
        return beside;
    // GenericConfigLocation is the user's configuration root; the kelvaro subfolder is only
    // appended to the path here, not created.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("kelvaro/Settings.ini"));
}

} // namespace kelvaro
