/*
 * Checks ReplaceFile and ReplaceFileWithBytes, which hand a writer a temporary path and then put
 * the result in place of the target. The tests pin the outcomes Saved, Failed and InUse. They also
 * check that the folder holds only the target afterwards, that the old file's permissions and
 * symbolic link survive, and that a failure leaves the old content.
 */
#include "TestFiles.h"

#include "export/ExportFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace kelvaro;

namespace {

QStringList entries(const QString& dir)
{
    // Hidden files are listed too, so a leftover dot-named temporary file would show up.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(ReplaceFile, NewFileReplacesTheOldOneAndKeepsItsPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Result.csv");
    EXPECT_EQ(ReplaceFileWithBytes(path, "first").outcome, ExportOutcome::Saved);
    EXPECT_EQ(test::readFile(path), "first");
    // Group write is added here, and it must still be set after the next replacement.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    EXPECT_EQ(ReplaceFileWithBytes(path, "second").outcome, ExportOutcome::Saved);
    EXPECT_EQ(test::readFile(path), "second");
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteGroup);
    EXPECT_EQ(entries(dir.path()), QStringList{"Result.csv"});
}

TEST(ReplaceFile, FailedWriteLeavesTheOldFileAndNoLitter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Result.xls");
    test::writeFile(path, "old workbook");
    // The writer leaves a partial file at the temporary path and reports failure through error.
    // ReplaceFile must pass that text on, remove the partial file and keep the old workbook.
    const ExportResult result = ReplaceFile(path, [](const QString& temporaryPath, QString* error) {
        QFile half(temporaryPath);
        EXPECT_TRUE(half.open(QIODevice::WriteOnly));
        half.write("half a workbook");
        *error = "disk full";
        return false;
    });
    EXPECT_EQ(result.outcome, ExportOutcome::Failed);
    EXPECT_EQ(result.error, "disk full");
    EXPECT_EQ(test::readFile(path), "old workbook");
    EXPECT_EQ(entries(dir.path()), QStringList{"Result.xls"});
}

TEST(ReplaceFile, TargetsThatCannotBeReplacedAreInUseAndUntouched)
{
    QTemporaryDir dir;
    const QString readOnly = dir.filePath("locked.txt");
    test::writeFile(readOnly, "keep me");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    const QString folder = dir.filePath("folder.txt");
    QDir().mkpath(folder);
    for (const QString& path : {readOnly, folder}) {
        // A process running as root can write read-only files, so that case is skipped there.
        if (path == readOnly && ::geteuid() == 0)
            continue; // root writes read-only files
        bool called = false;
        // The writer would set called; InUse has to be decided before any write, so it must never
        // run.
        const ExportResult result = ReplaceFile(path, [&](const QString&, QString*) { return called = true; });
        EXPECT_EQ(result.outcome, ExportOutcome::InUse) << path.toStdString();
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(test::readFile(readOnly), "keep me");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The exact message that FileInUseText gives.
    EXPECT_EQ(FileInUseText(), "Файл используется другим приложением, запись невозможна!");
}

TEST(ReplaceFile, MissingFolderFailsWithTheCannotWriteMessage)
{
    QTemporaryDir dir;
    const ExportResult result = ReplaceFileWithBytes(dir.filePath("gone/Result.txt"), "x");
    EXPECT_EQ(result.outcome, ExportOutcome::Failed);
    // The error starts with a fixed prefix followed by the target path.
    EXPECT_TRUE(result.error.startsWith("Не могу записать файл: " + dir.filePath("gone/Result.txt"))) << result.error.toStdString();
}

TEST(ReplaceFile, LinkedFileIsReplacedAndTheLinkStays)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.html");
    const QString link = dir.filePath("link.html");
    test::writeFile(real, "old");
    ASSERT_TRUE(QFile::link(real, link));
    // Writing through the link replaces the file it points to, and the link itself stays a
    // symbolic link.
    EXPECT_EQ(ReplaceFileWithBytes(link, "new").outcome, ExportOutcome::Saved);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(test::readFile(real), "new");
}
