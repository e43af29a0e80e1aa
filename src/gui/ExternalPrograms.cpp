/*
 * Works out the player's argument and the help page path for the window's external-program
 * commands, and launches programs detached from this process.
 */
#include "ExternalPrograms.h"

#include "scan/CueSheet.h"
#include "settings/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace kelvaro {

QString PlayerArgument(const QString& albumFolder, bool playCue)
{
    if (playCue) {
        // Only the first sheet in the list is used; any others are ignored.
        const QStringList sheets = ListFiles(FolderSnapshot::Take(albumFolder), QStringLiteral("*.cue"));
        if (!sheets.isEmpty())
            return sheets.first();
    }
    return albumFolder;
}

void StartProgram(const QString& program, const QString& argument, const QString& workingFolder)
{
    QProcess::startDetached(program, {argument}, workingFolder);
}

QString HelpFilePath(const QString& programFolder)
{
    const QString found = FindProgramFile(QStringLiteral("Help/Index.html"), programFolder);
    // An empty search result falls back to the path beside the program folder.
    return found.isEmpty() ? QDir(programFolder).filePath(QStringLiteral("Help/Index.html")) : found;
}

} // namespace kelvaro
