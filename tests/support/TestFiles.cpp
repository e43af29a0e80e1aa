/*
 * Small file helpers for tests: writing a file along with its folders, building a tree of folders
 * and empty files, and reading a file back.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace kelvaro::test {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An ASSERT failure returns only from this helper. The calling test keeps running unless it
    // checks for a fatal failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void makeTree(const QString& root, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith(u'/'))
            QDir().mkpath(root + u'/' + entry);
        else
            writeFile(root + u'/' + entry);
    }
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file yields empty bytes, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace kelvaro::test
