#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace kelvaro::test {

// One run of the real kelvaro-cli binary.
struct CliRun {
    int exitCode = -1; // -1 when it did not finish within two minutes
    QByteArray out;
    QString err;
};

CliRun RunCli(const QStringList& args);

// The rows of `kelvaro-cli scan --format json` output: the cells of each album by its PATH.
QHash<QString, QJsonObject> ScanRowsByPath(const QByteArray& json);

} // namespace kelvaro::test
