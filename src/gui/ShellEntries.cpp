#include "ShellEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kelvaro {

namespace {

const QString menuText = QStringLiteral("Scan with QV_Kelvaro");

QString entryFile(const QString& dataHome, const char* relative)
{
    return QDir(dataHome).filePath(QString::fromUtf8(relative));
}

QString desktopEntryPath(const QString& dataHome)
{
    return entryFile(dataHome, "applications/QV_Kelvaro-scan.desktop");
}

QString serviceMenuPath(const QString& dataHome)
{
    return entryFile(dataHome, "kio/servicemenus/QV_Kelvaro.desktop");
}

QString nautilusScriptPath(const QString& dataHome)
{
    return entryFile(dataHome, "nautilus/scripts/Scan with QV_Kelvaro");
}

// A word for /bin/sh: single quotes take everything literally but a single quote.
QString shellWord(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// One argument of a desktop entry's Exec line, quoted by the rules of desktop entries: inside
// double quotes '"', '`', '$' and '\' take a backslash, '%' is doubled, and the whole value
// then escapes its backslashes once more as every desktop entry string does.
QString DesktopExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'%', QStringLiteral("%%"));
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

QString execLine(const QString& executable)
{
    return QStringLiteral("Exec=") + DesktopExecArgument(executable) + QStringLiteral(" %f\n");
}

QString desktopEntry(const QString& executable)
{
    // Hidden from the application menu: it exists to be offered for folders.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=") + menuText + QStringLiteral("\n"
                          "Comment=Check the albums of a folder with Marrowby: Kelvaro\n")
        + execLine(executable)
        + QStringLiteral("MimeType=inode/directory;\n"
                         "NoDisplay=true\n"
                         "Terminal=false\n");
}

QString serviceMenu(const QString& executable)
{
    // Dolphin reads the MimeType and the actions of any desktop file in kio/servicemenus. It is
    // written as an application entry, hidden from the menus, so that it also stays a valid
    // desktop entry for every other tool that reads it.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=") + menuText + u'\n' + execLine(executable)
        + QStringLiteral("MimeType=inode/directory;\n"
                         "Actions=scanWithKelvaro;\n"
                         "NoDisplay=true\n"
                         "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
                         "\n"
                         "[Desktop Action scanWithKelvaro]\n"
                         "Name=") + menuText + u'\n' + execLine(executable);
}

QString nautilusScript(const QString& executable)
{
    // Nautilus passes the selected items as arguments and runs the script in the folder shown,
    // so with nothing selected the folder shown is scanned.
    return QStringLiteral("#!/bin/sh\n"
                          "exec ") + shellWord(executable) + QStringLiteral(" \"${1:-$PWD}\"\n");
}

bool writeEntry(const QString& path, const QString& text, bool executable, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    // Dolphin only trusts service menus that are executable, and Nautilus only runs such scripts.
    if (executable)
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return true;
}

} // namespace

QStringList ShellEntryFiles(const QString& dataHome)
{
    return {desktopEntryPath(dataHome), serviceMenuPath(dataHome), nautilusScriptPath(dataHome)};
}

bool AddShellEntries(const QString& executable, const QString& dataHome, QString* error)
{
    return writeEntry(desktopEntryPath(dataHome), desktopEntry(executable), false, error)
        && writeEntry(serviceMenuPath(dataHome), serviceMenu(executable), true, error)
        && writeEntry(nautilusScriptPath(dataHome), nautilusScript(executable), true, error);
}

void RemoveShellEntries(const QString& dataHome)
{
    for (const QString& path : ShellEntryFiles(dataHome))
        QFile::remove(path);
}

} // namespace kelvaro
