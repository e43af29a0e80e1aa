#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelvaro::test {

// Writes bytes to a file, creating the folders on the way. Fails the current test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes = {});

// Creates every path of the list below root: entries ending in "/" are folders, the rest empty files.
void makeTree(const QString& root, const QStringList& entries);

// Bytes of a file, empty when it cannot be read.
QByteArray readFile(const QString& path);

} // namespace kelvaro::test
