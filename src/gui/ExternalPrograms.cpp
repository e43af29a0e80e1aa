#include "ExternalPrograms.h"

#include "scan/CueSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace kelvaro {

QString PlayerArgument(const QString& albumFolder, bool playCue)
{
    if (playCue) {
        const QStringList sheets = ListFiles(albumFolder, QStringLiteral("*.cue"));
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
    const QString beside = QDir(programFolder).filePath(QStringLiteral("Help/Index.html"));
    const QString installed = QStringLiteral(KELVARO_DATA_DIR "/Help/Index.html");
    return !QFileInfo::exists(beside) && QFileInfo::exists(installed) ? installed : beside;
}

} // namespace kelvaro
