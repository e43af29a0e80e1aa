#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace kelvaro::test {

CliRun RunCli(const QStringList& args)
{
    QProcess process;
    // The texts the tests look for are the program's Russian originals; numbers keep following
    // the test's own locale (LC_ALL, LC_NUMERIC), as a test of the list separator needs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ru"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KELVARO_CLI_PATH), args);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

QHash<QString, QJsonObject> ScanRowsByPath(const QByteArray& json)
{
    QHash<QString, QJsonObject> rows;
    const QJsonArray albums = QJsonDocument::fromJson(json).object().value(QStringLiteral("albums")).toArray();
    for (const QJsonValue& album : albums) {
        const QJsonObject cells = album.toObject().value(QStringLiteral("cells")).toObject();
        rows.insert(cells.value(QStringLiteral("PATH")).toString(), cells);
    }
    return rows;
}

} // namespace kelvaro::test
