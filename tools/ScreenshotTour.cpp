// Makes the pictures of the README's tour: the program's own windows on the demo collection,
// rendered offscreen, so they can be made again after any change (scripts/screenshots.sh).
//   kelvaro-screenshots DEMO_FOLDER OUTPUT_FOLDER
#include "TfmAddAudioCD.h"
#include "TfmExport.h"
#include "TfmScaner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace kelvaro;

namespace {

void settle(int milliseconds = 300)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(QWidget& window, const QString& folder, const QString& name)
{
    settle();
    const QString path = QDir(folder).filePath(name);
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "kelvaro-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A disc image of ten audio tracks, as a CD ripper leaves it: the BIN is sparse, so it costs no
// disk space. Returns the CUE sheet's path.
QString writeDemoDisc(const QString& folder)
{
    const int trackFrames = 4 * 60 * 75 + 17 * 75;
    QFile bin(QDir(folder).filePath(QStringLiteral("demo-disc.bin")));
    if (!bin.open(QIODevice::WriteOnly) || !bin.resize(qint64(trackFrames) * 10 * 2352))
        return {};
    QString cue = QStringLiteral("FILE \"demo-disc.bin\" BINARY\r\n");
    for (int track = 0; track < 10; ++track) {
        const int start = track * trackFrames;
        cue += QStringLiteral("  TRACK %1 AUDIO\r\n    INDEX 01 %2:%3:%4\r\n")
                   .arg(track + 1, 2, 10, QLatin1Char('0'))
                   .arg(start / 75 / 60, 2, 10, QLatin1Char('0'))
                   .arg(start / 75 % 60, 2, 10, QLatin1Char('0'))
                   .arg(start % 75, 2, 10, QLatin1Char('0'));
    }
    QFile sheet(QDir(folder).filePath(QStringLiteral("demo-disc.cue")));
    if (!sheet.open(QIODevice::WriteOnly) || sheet.write(cue.toLatin1()) < 0)
        return {};
    return sheet.fileName();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelvaro-screenshots DEMO_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const QString demo = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    // A fresh settings file that asks for the scan at start, as the file manager's entry does.
    QTemporaryDir settingsFolder;
    const QString settings = settingsFolder.filePath(QStringLiteral("Settings.ini"));
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly) || file.write("[Other]\r\nScanOnStart=1\r\n") < 0) {
        std::fprintf(stderr, "kelvaro-screenshots: cannot write %s\n", qPrintable(settings));
        return 1;
    }
    file.close();

    TfmScaner window(LaunchOptions{settings, demo});
    window.resize(1280, 720);
    window.show();
    QEventLoop scan;
    QObject::connect(&window, &TfmScaner::scanFinished, &scan, &QEventLoop::quit);
    QTimer::singleShot(0, &window, &TfmScaner::FormActivate);
    QTimer::singleShot(60000, &scan, &QEventLoop::quit);
    scan.exec();

    bool ok = save(window, output, QStringLiteral("main-window.png"));
    if (auto* settings = window.findChild<QAbstractButton*>(QStringLiteral("btSettings"))) {
        settings->click();
        ok = save(window, output, QStringLiteral("settings-panel.png")) && ok;
        settings->click();
    }

    window.btExportClick();
    if (TfmExport* exportWindow = window.exportWindow()) {
        exportWindow->resize(1280, 720);
        ok = save(*exportWindow, output, QStringLiteral("export-window.png")) && ok;
        exportWindow->close();
        settle();
    }

    window.btnAddCdClick();
    if (TfmAddAudioCD* cd = window.AudioCdWindow(); cd && cd->OpenImage(writeDemoDisc(settingsFolder.path()))) {
        cd->PollDrive();
        ok = save(*cd, output, QStringLiteral("audio-cd-window.png")) && ok;
        cd->close();
    }
    return ok ? 0 : 1;
}
