/*
 * Builds the test corpus by running its script with bash on first use, then hands out paths inside
 * the cached folder.
 */
#include "Corpus.h"

#include <QProcess>

#include <cstdio>

namespace kelvaro::test {

QString CorpusDir()
{
    // The static lambda runs the script once per process. A failure is cached as empty text, so
    // later calls do not retry.
    static const QString dir = [] {
        const QString target = QStringLiteral(KELVARO_CORPUS_DIR);
        QProcess script;
        script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script.start(QStringLiteral("bash"), {QStringLiteral(KELVARO_CORPUS_SCRIPT), QStringLiteral("test"), target});
        // Allows ten minutes. A crash or a nonzero exit counts as failure.
        if (!script.waitForFinished(600000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
            std::fprintf(stderr, "test corpus could not be made in %s\n", qPrintable(target));
            return QString();
        }
        return target;
    }();
    return dir;
}

QString CorpusPath(const QString& relative)
{
    return CorpusDir() + u'/' + relative;
}

} // namespace kelvaro::test
