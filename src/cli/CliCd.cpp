/*
 * Implements the cd command: it parses the options, picks a source (an image, a named device or
 * else the first drive found), reads the disc's table of contents and builds one JSON object
 * describing it. With --cddb, lookUp adds the server's matches and the first match's entry to that
 * same object. The object is then printed as indented JSON or, through asText, as labelled lines,
 * so both formats carry the same data. Exit statuses tell parse errors, missing or non-audio discs
 * and failed lookups apart, and a failed lookup still prints the disc.
 */
#include "CliCd.h"

#include "CliArguments.h"
#include "CliOutput.h"
#include "CliUsage.h"

#include "cd/AudioCdRow.h"
#include "cd/CdDrives.h"
#include "cd/DiscToc.h"
#include "cd/Tcddbinfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace kelvaro::cli {

namespace {

// The option names are kept as constants so the syntax and the lookups in RunCdCommand compare the
// same text.
const QString DeviceOption = QStringLiteral("--device");
const QString ImageOption = QStringLiteral("--image");
const QString ServerOption = QStringLiteral("--server");
const QString CddbFlag = QStringLiteral("--cddb");

// source is the device or image path as given; seconds and size go in as doubles for QJsonValue,
// next to the formatted time and size texts that DiscTextsOf builds with the scan options.
QJsonObject discJson(const QString& source, const DiscToc& toc, const ScanOptions& options)
{
    QJsonArray tracks;
    for (const CdTrack& track : toc.tracks) {
        tracks.append(QJsonObject{{QStringLiteral("number"), track.number},
                                  {QStringLiteral("name"), TrackName(track)},
                                  {QStringLiteral("seconds"), TrackSeconds(track)},
                                  {QStringLiteral("audio"), track.audio}});
    }
    const DiscTexts texts = DiscTextsOf(toc, options);
    return {{QStringLiteral("device"), source},
            {QStringLiteral("tracks"), tracks},
            {QStringLiteral("seconds"), double(DiscSeconds(toc))},
            {QStringLiteral("size"), double(DiscSize(toc))},
            {QStringLiteral("time_text"), texts.time},
            {QStringLiteral("size_text"), texts.size},
            {QStringLiteral("cddb_id"), QStringLiteral("%1").arg(CddbDiscId(toc), 8, 16, QLatin1Char('0'))},
            {QStringLiteral("query"), CddbQueryId(toc)},
            {QStringLiteral("musicbrainz_id"), MusicBrainzDiscId(toc)}};
}

// Track rows follow TrackTitles; value(i) gives an empty artist where TrackArtists is shorter, and
// the album's artist is taken from the first track's artist.
QJsonObject albumJson(const TCDDBAlbum& album)
{
    QJsonArray tracks;
    for (qsizetype i = 0; i < album.TrackTitles.size(); ++i) {
        tracks.append(QJsonObject{{QStringLiteral("artist"), album.TrackArtists.value(i)},
                                  {QStringLiteral("title"), album.TrackTitles[i]}});
    }
    return {{QStringLiteral("artist"), album.TrackArtists.value(0)},
            {QStringLiteral("title"), album.Title},
            {QStringLiteral("year"), album.Year},
            {QStringLiteral("genre"), album.Genre},
            {QStringLiteral("tracks"), tracks}};
}

// "host", "host:port"; the port of the settings when none is given.
bool applyServer(const QString& text, CddbSettings& cddb)
{
    // Prefixing a scheme lets QUrl split host and port: "myhost:8880" gives host "myhost" and port
    // 8880, while "myhost/x" (a path) or an empty host is rejected; port(cddb.port) returns the
    // settings port when the text names none.
    const QUrl url(QStringLiteral("http://") + text);
    if (!url.isValid() || url.host().isEmpty() || !url.path().isEmpty() || url.port(cddb.port) <= 0)
        return false;
    // The settings change only after every check passed, so a rejected text leaves host and port
    // as loaded.
    cddb.host = url.host();
    cddb.port = url.port(cddb.port);
    return true;
}

// The lookup: the matches of the query and the entry of the first one. Returns the error text.
QString lookUp(const DiscToc& toc, const CddbSettings& cddb, QJsonObject& out)
{
    Tcddbinfo client;
    // The query carries the disc's query id, the e-mail from the settings and a client name and
    // version.
    const QString server = cddb.serverUrl();
    if (QString error = client.Query(server, CddbQueryId(toc), cddb.email, QStringLiteral("Kelvaro"),
                                     QStringLiteral("1.5"));
        !error.isEmpty())
        return error;
    // 200, 210 and 211 carry matches, 202 says there are none; any other code is an error.
    const int code = ReplyCode(client.replyLines());
    if (code != 200 && code != 210 && code != 211 && code != 202)
        return QStringLiteral("%1 answered: %2").arg(server, client.replyLines().value(0));
    // The matches array is stored even when empty (reply 202), so a lookup that got this far
    // always leaves a "matches" key.
    const int count = client.MatchCount();
    QJsonArray matches;
    for (int i = 0; i < count; ++i)
        matches.append(client.GetMatch(i));
    out.insert(QStringLiteral("matches"), matches);
    if (count <= 0)
        return {};
    // Only the first match is read; its reply must be 210 before the entry is taken.
    if (QString error = client.Read(0); !error.isEmpty())
        return error;
    if (ReplyCode(client.replyLines()) != 210)
        return QStringLiteral("%1 answered: %2").arg(server, client.replyLines().value(0));
    out.insert(QStringLiteral("album"), albumJson(client.GetAlbum()));
    return {};
}

// Reads back the keys discJson and lookUp wrote, so a renamed key there must be renamed here too.
QByteArray asText(const QJsonObject& disc)
{
    QString text;
    const auto line = [&text](const QString& name, const QString& value) { text += name + QStringLiteral(": ") + value + u'\n'; };
    line(QStringLiteral("Device"), disc.value(QStringLiteral("device")).toString());
    for (const QJsonValue& value : disc.value(QStringLiteral("tracks")).toArray()) {
        const QJsonObject track = value.toObject();
        // Track lines put the number right-aligned in two characters and the name left-aligned in
        // ten; e.g. track 3 starts " 3".
        text += QStringLiteral("%1  %2  %3\n")
                    .arg(track.value(QStringLiteral("number")).toInt(), 2)
                    .arg(track.value(QStringLiteral("name")).toString(), -10)
                    .arg(FormatMS(track.value(QStringLiteral("seconds")).toInt()));
    }
    line(QStringLiteral("Time"), disc.value(QStringLiteral("time_text")).toString());
    line(QStringLiteral("Size"), disc.value(QStringLiteral("size_text")).toString());
    line(QStringLiteral("CDDB id"), disc.value(QStringLiteral("cddb_id")).toString());
    line(QStringLiteral("CDDB query"), disc.value(QStringLiteral("query")).toString());
    line(QStringLiteral("MusicBrainz id"), disc.value(QStringLiteral("musicbrainz_id")).toString());
    // "matches" and "album" exist only after a --cddb lookup, so without it the text ends at the
    // ids.
    if (disc.contains(QStringLiteral("matches"))) {
        for (const QJsonValue& match : disc.value(QStringLiteral("matches")).toArray())
            line(QStringLiteral("Match"), match.toString());
    }
    if (disc.contains(QStringLiteral("album"))) {
        const QJsonObject album = disc.value(QStringLiteral("album")).toObject();
        line(QStringLiteral("Artist"), album.value(QStringLiteral("artist")).toString());
        line(QStringLiteral("Album"), album.value(QStringLiteral("title")).toString());
        line(QStringLiteral("Year"), album.value(QStringLiteral("year")).toString());
        line(QStringLiteral("Genre"), album.value(QStringLiteral("genre")).toString());
        int number = 0;
        for (const QJsonValue& value : album.value(QStringLiteral("tracks")).toArray()) {
            const QJsonObject track = value.toObject();
            // Entry tracks are numbered by position from 01, zero-padded to two digits.
            text += QStringLiteral("%1 - %2 / %3\n")
                        .arg(++number, 2, 10, QLatin1Char('0'))
                        .arg(track.value(QStringLiteral("artist")).toString(),
                             track.value(QStringLiteral("title")).toString());
        }
    }
    return text.toUtf8();
}

} // namespace

int RunCdCommand(const QStringList& args)
{
    CliArguments arguments;
    // json comes first in the format list, so it is the default.
    CommandSyntax syntax{QStringLiteral("cd"), {QStringLiteral("json"), QStringLiteral("text")}, QString()};
    syntax.valueOptions = {DeviceOption, ImageOption, ServerOption};
    syntax.flagOptions = {CddbFlag};
    if (const QString error = ParseArguments(args, syntax, arguments); !error.isEmpty())
        return UsageError(error);
    if (arguments.values.contains(DeviceOption) && arguments.values.contains(ImageOption))
        return UsageError(QStringLiteral("--device and --image exclude each other"));

    MainSettings settings = SettingsOf(arguments);
    // --server overrides the loaded host and port for this run only; the settings file is not
    // written.
    if (arguments.values.contains(ServerOption) && !applyServer(arguments.values.value(ServerOption), settings.cddb))
        return UsageError(QStringLiteral("--server needs HOST or HOST:PORT, not \"%1\"").arg(arguments.values.value(ServerOption)));

    // An image wins over a device (the two cannot both be given here); with neither, the first
    // enumerated drive is used.
    QString source = arguments.values.value(ImageOption, arguments.values.value(DeviceOption));
    if (source.isEmpty()) {
        const QList<CdDriveInfo> drives = EnumerateDrives();
        if (drives.isEmpty()) {
            PrintError(QStringLiteral("no CD drive found"));
            return ExitNoDisc;
        }
        source = drives.first().device;
    }
    const std::optional<DiscToc> toc = ReadDisc(source);
    if (!toc) {
        PrintError(QStringLiteral("%1: no disc").arg(source));
        return ExitNoDisc;
    }
    // A disc that was read but is not an audio CD ends with the same ExitNoDisc status as no disc
    // at all.
    if (!toc->isAudioCd()) {
        PrintError(QStringLiteral("%1: not an audio CD").arg(source));
        return ExitNoDisc;
    }

    QJsonObject disc = discJson(source, *toc, settings.scan);
    int status = ExitOk;
    // A failed lookup prints its error but the disc is still printed, and the run ends with
    // ExitCddbFailed unless writing fails.
    if (arguments.flags.contains(CddbFlag)) {
        if (const QString error = lookUp(*toc, settings.cddb, disc); !error.isEmpty()) {
            PrintError(error);
            status = ExitCddbFailed;
        }
    }
    const QByteArray output = arguments.format == QLatin1String("json")
        ? QJsonDocument(disc).toJson(QJsonDocument::Indented)
        : asText(disc);
    // The empty file name sends the output to standard output; a failed write returns its own
    // status in place of the lookup's.
    if (const int written = WriteOutput(output, QString()); written != ExitOk)
        return written;
    return status;
}

} // namespace kelvaro::cli
