#include "TerminationSignal.h"
#include "TfmScaner.h"
#include "settings/InterfaceLanguage.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelvaro"));
    QApplication::setApplicationVersion(QStringLiteral(KELVARO_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Marrowby: Kelvaro v 1.5"));

    // kelvaro [--lang ru|en] [--settings FILE] [FOLDER]: the folder is what the file manager's entry passes.
    QStringList args = QApplication::arguments().mid(1);
    QString languageError;
    const auto language = kelvaro::TakeLanguageOption(args, kelvaro::MessageLocale(), &languageError);
    if (!language) {
        std::fprintf(stderr, "kelvaro: %s\n", languageError.toLocal8Bit().constData());
        return 2;
    }
    kelvaro::InstallInterfaceLanguage(app, *language, QCoreApplication::applicationDirPath());

    kelvaro::LaunchOptions launch;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--settings") && i + 1 < args.size())
            launch.settingsFile = args[++i];
        else if (launch.commandLineFolder.isEmpty())
            launch.commandLineFolder = args[i];
    }

    // A killed session must not lose the settings: save, then end as a normal exit would. The
    // handler is in place before the window reads its settings; a signal that comes meanwhile
    // waits in the pipe for the event loop.
    kelvaro::TerminationSignal termination;
    kelvaro::TfmScaner window(launch);
    QObject::connect(&termination, &kelvaro::TerminationSignal::received, &window, [&window] {
        window.SaveMainSettings();
        QApplication::quit();
    });
    window.show();
    window.activateWindow();
    return app.exec();
}
