/*
 * Runs the command-line "scan" and the window's scan over the same corpus folder with the same
 * settings path, then compares the two results row by row. Row r of the model is matched against
 * entry r of the JSON "albums" array, so both must list albums in the same order. For each column
 * except Check, the cell text and yellow flag are compared, and the Errors comment is compared
 * with the album's "hint".
 */
#include "CliRunner.h"
#include "Corpus.h"
#include "TfmScaner.h"

#include "table/AlbumTableModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kelvaro;

// The window and kelvaro-cli share one analysis: scanning the same folder gives the same rows.
TEST(GuiAndCli, ScanTheSameFolderIntoTheSameRows)
{
    const QString folder = test::CorpusPath(QStringLiteral("analysis"));
    QTemporaryDir dir;
    // The settings file sits in a fresh temporary directory, and nothing writes it before either
    // run, so both start from the same state.
    const QString settings = dir.path() + QStringLiteral("/Settings.ini");

    const test::CliRun cli = test::RunCli(
        {QStringLiteral("scan"), QStringLiteral("--settings"), settings, QStringLiteral("--format"), QStringLiteral("json"), folder});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    const QJsonArray albums = QJsonDocument::fromJson(cli.out).object().value(QStringLiteral("albums")).toArray();

    TfmScaner window(LaunchOptions{settings, QString()});
    window.findChild<QLineEdit*>(QStringLiteral("edStartFolder"))->setText(folder);
    QSignalSpy finished(&window, &TfmScaner::scanFinished);
    window.btRunScanClick();
    // The window scans asynchronously, so the spy waits up to two minutes for scanFinished before
    // the model is read.
    ASSERT_TRUE(finished.wait(120000));

    const AlbumTableModel& model = window.model();
    ASSERT_EQ(model.albumCount(), albums.size());
    // Requiring more than five albums keeps two empty or near-empty results from matching
    // trivially.
    ASSERT_GT(model.albumCount(), 5);
    for (int r = 0; r < model.albumCount(); ++r) {
        const QJsonObject album = albums[r].toObject();
        const QJsonObject cells = album.value(QStringLiteral("cells")).toObject();
        QStringList yellow;
        for (const QJsonValue& key : album.value(QStringLiteral("yellow")).toArray())
            yellow.append(key.toString());
        for (int c = 0; c < ColumnCount; ++c) {
            const auto key = static_cast<ColumnKey>(c);
            if (key == ColumnKey::Check)
                continue;
            const AlbumCell& cell = model.cell(r, key);
            EXPECT_EQ(cell.text, cells.value(ColumnKeyText(key)).toString()) << r << " " << ColumnKeyText(key).toStdString();
            EXPECT_EQ(cell.yellow, yellow.contains(ColumnKeyText(key))) << r << " " << ColumnKeyText(key).toStdString();
        }
        EXPECT_EQ(model.cell(r, ColumnKey::Errors).comment, album.value(QStringLiteral("hint")).toString());
    }
}
