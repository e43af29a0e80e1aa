/*
 * Implements the read command: each named file is checked, read into a track record by
 * TrackReader, and turned into a Report, an ordered list of name-value pairs whose names and order
 * come from the Fields table. All reports are printed together as JSON or text after every file
 * was tried, while per-file errors go to standard error as they happen. The exit status says
 * whether any file was read at all.
 */
#include "CliRead.h"

#include "CliArguments.h"
#include "CliOutput.h"
#include "CliUsage.h"

#include "scan/AudioMasks.h"
#include "scan/TrackInfo.h"
#include "scan/TrackReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <optional>

namespace kelvaro::cli {

namespace {

// Every field of the record under its own name, in the record's order.
struct Field {
    // The key printed for the field.
    const char* name;
    // Pulls the field out of a record as a JSON value.
    std::function<QJsonValue(const TScanTrackInfo&)> value;
};

// The function-local static builds the table once, on first use; its order is the text output's
// order, while a JSON object keeps its keys in its own sorted order.
const QList<Field>& Fields()
{
    static const QList<Field> fields = {
        {"Valid", [](const TScanTrackInfo& t) { return QJsonValue(t.Valid); }},
        {"SampleRate", [](const TScanTrackInfo& t) { return QJsonValue(int(t.SampleRate)); }},
        {"Bitrate", [](const TScanTrackInfo& t) { return QJsonValue(int(t.Bitrate)); }},
        {"FileSize", [](const TScanTrackInfo& t) { return QJsonValue(t.FileSize); }},
        {"Duration", [](const TScanTrackInfo& t) { return QJsonValue(t.Duration); }},
        {"FileName", [](const TScanTrackInfo& t) { return QJsonValue(t.FileName); }},
        {"Codec", [](const TScanTrackInfo& t) { return QJsonValue(t.Codec); }},
        {"Mode", [](const TScanTrackInfo& t) { return QJsonValue(t.Mode); }},
        {"BitrateType", [](const TScanTrackInfo& t) { return QJsonValue(t.BitrateType); }},
        {"Encoder", [](const TScanTrackInfo& t) { return QJsonValue(t.Encoder); }},
        {"Track1", [](const TScanTrackInfo& t) { return QJsonValue(t.Track1); }},
        {"Title1", [](const TScanTrackInfo& t) { return QJsonValue(t.Title1); }},
        {"Artist1", [](const TScanTrackInfo& t) { return QJsonValue(t.Artist1); }},
        {"Album1", [](const TScanTrackInfo& t) { return QJsonValue(t.Album1); }},
        {"Year1", [](const TScanTrackInfo& t) { return QJsonValue(t.Year1); }},
        {"Comment1", [](const TScanTrackInfo& t) { return QJsonValue(t.Comment1); }},
        {"Genre1", [](const TScanTrackInfo& t) { return QJsonValue(t.Genre1); }},
        {"Track2", [](const TScanTrackInfo& t) { return QJsonValue(t.Track2); }},
        {"Title2", [](const TScanTrackInfo& t) { return QJsonValue(t.Title2); }},
        {"Artist2", [](const TScanTrackInfo& t) { return QJsonValue(t.Artist2); }},
        {"Album2", [](const TScanTrackInfo& t) { return QJsonValue(t.Album2); }},
        {"Year2", [](const TScanTrackInfo& t) { return QJsonValue(t.Year2); }},
        {"Comment2", [](const TScanTrackInfo& t) { return QJsonValue(t.Comment2); }},
        {"Url2", [](const TScanTrackInfo& t) { return QJsonValue(t.Url2); }},
        {"Genre2", [](const TScanTrackInfo& t) { return QJsonValue(t.Genre2); }},
    };
    return fields;
}

// One file's report as (name, value) pairs in print order: the path, then either the record's
// fields or Valid false with the reason the file was not read.
using Report = QList<std::pair<QString, QJsonValue>>;

Report reportOf(const QString& path, const std::optional<TScanTrackInfo>& info, const QString& error)
{
    // The path always comes first, read or not.
    Report report{{QStringLiteral("path"), path}};
    if (!info) {
        report.append({QStringLiteral("Valid"), false});
        report.append({QStringLiteral("error"), error});
        return report;
    }
    for (const Field& field : Fields())
        report.append({QString::fromLatin1(field.name), field.value(*info)});
    return report;
}

QByteArray asJson(const QList<Report>& reports)
{
    // The output is one object whose "files" array holds one object per named file, in argument
    // order.
    QJsonArray files;
    for (const Report& report : reports) {
        QJsonObject file;
        for (const auto& [name, value] : report)
            file.insert(name, value);
        files.append(file);
    }
    QJsonObject root;
    root.insert(QStringLiteral("files"), files);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// "Field: value" lines, a blank line between files; a value stays on its line.
QByteArray asText(const QList<Report>& reports)
{
    QString text;
    for (const Report& report : reports) {
        // A newline before every file but the first gives one blank line between files.
        if (!text.isEmpty())
            text += u'\n';
        for (const auto& [name, value] : report) {
            // Booleans print as true/false; other values go through QVariant's text form.
            QString shown = value.isBool() ? (value.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                           : value.toVariant().toString();
            // E.g. a comment "a\r\nb" prints as "a  b", so each field stays one line.
            shown.replace(u'\r', u' ').replace(u'\n', u' ');
            text += name + QStringLiteral(": ") + shown + u'\n';
        }
    }
    return text.toUtf8();
}

} // namespace

int RunReadCommand(const QStringList& args)
{
    CliArguments arguments;
    const CommandSyntax syntax{QStringLiteral("read"), {QStringLiteral("json"), QStringLiteral("text")},
                               QStringLiteral("file")};
    if (const QString error = ParseArguments(args, syntax, arguments); !error.isEmpty())
        return UsageError(error);

    // The extended-mode flag is the only setting read uses.
    const bool extModeInfo = SettingsOf(arguments).scan.chbExtModeInfo;

    const AudioMasks masks;
    TrackReader reader;
    QList<Report> reports;
    int read = 0;
    for (const QString& path : arguments.names) {
        QString error;
        std::optional<TScanTrackInfo> info;
        // Checks run in order: not a regular file, then a name the audio masks reject, then the
        // reader itself.
        if (!QFileInfo(path).isFile()) {
            error = QStringLiteral("file not found");
        } else if (!masks.matches(QFileInfo(path).fileName())) {
            error = QStringLiteral("not an audio file");
        } else if (TScanTrackInfo track; reader.ReadTrack(path, extModeInfo, track)) {
            info = track;
            ++read;
        } else {
            error = QStringLiteral("file not found");
        }
        if (!error.isEmpty())
            PrintError(QStringLiteral("%1: %2").arg(path, error));
        // Every name gets a report, failed ones included, so the output has one entry per name.
        reports.append(reportOf(path, info, error));
    }

    const QByteArray output = arguments.format == QLatin1String("json") ? asJson(reports) : asText(reports);
    // The reports are written before the exit status is chosen, so failed files still show in the
    // output.
    if (const int status = WriteOutput(output, QString()); status != ExitOk)
        return status;
    // No readable file at all prints the message through translate under the "kelvaro-cli" context
    // and ends with ExitNoAudioFiles.
    if (read == 0) {
        PrintError(QCoreApplication::translate("kelvaro-cli", "Поддерживаемые типы файлов не обнаружены!"));
        return ExitNoAudioFiles;
    }
    return ExitOk;
}

} // namespace kelvaro::cli
