/*
 * Parses the replies of a CDDB server. SplitReplyLines breaks the body into decoded lines,
 * ReplyCode reads the status code from the first line, ParseMatches gathers the candidate discs of
 * a query reply, and ParseXmcd fills a TCDDBAlbum from an xmcd record, cutting each field to a
 * fixed length. The line list always ends with an empty entry, which ParseMatches treats as its
 * end.
 */
#include "cd/CddbReply.h"

#include "io/AnsiCodec.h"

namespace kelvaro {

namespace {

constexpr int TrackTextLength = 100;

} // namespace

QStringList SplitReplyLines(const QByteArray& body)
{
    QStringList lines;
    qsizetype from = 0;
    // One line is produced per LF. Bytes after the last LF are not kept; an empty string is
    // appended instead, so "a\r\nb\r\n" gives "a", "b" and "".
    for (qsizetype lf = body.indexOf('\n'); lf >= 0; lf = body.indexOf('\n', from)) {
        qsizetype end = lf;
        // Servers end lines with CR LF; a bare LF keeps the whole line.
        if (end > from && body[end - 1] == '\r')
            --end;
        // Each line is decoded through AnsiCodec.
        lines.append(AnsiCodec::decode(QByteArrayView(body).sliced(from, end - from)));
        from = lf + 1;
    }
    lines.append(QString());
    return lines;
}

int ReplyCode(const QStringList& lines)
{
    // "210 Found" gives 210; a first line shorter than three characters, or one whose first three
    // are not a number, gives -1.
    if (lines.isEmpty() || lines.first().size() < 3)
        return -1;
    bool ok = false;
    const int code = lines.first().left(3).toInt(&ok);
    return ok ? code : -1;
}

QStringList ParseMatches(const QStringList& lines)
{
    QStringList matches;
    const qsizetype last = lines.size() - 1; // the closing empty line
    for (qsizetype i = 0; i < last; ++i) {
        const QString& line = lines[i];
        // The four characters "200 " are dropped, leaving the match text.
        if (line.startsWith(QLatin1String("200"))) {
            matches.append(line.mid(4));
        } else if (line.startsWith(QLatin1String("210")) || line.startsWith(QLatin1String("211"))) {
            // A 210 or 211 header is followed by match lines up to one starting with ".", and that
            // line is skipped.
            for (++i; i < last && !lines[i].startsWith(u'.'); ++i)
                matches.append(lines[i]);
        }
    }
    return matches;
}

ArtistTitle SplitArtistTitle(const QString& text)
{
    // Only the first slash splits the text; without a slash the artist is empty and the whole text
    // is the title.
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return {QString(), text};
    return {text.left(slash).trimmed(), text.mid(slash + 1).trimmed()};
}

TCDDBAlbum ParseXmcd(const QStringList& lines)
{
    TCDDBAlbum album;
    QString discArtist;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("# Generated"))) {
            QString value = line.mid(13);
            value.chop(1);
            album.Generated = value.left(50);
        } else if (line.startsWith(QLatin1String("# Disc length"))) {
            // "# Disc length: 2851 seconds"
            QString value = line.mid(15);
            // "# Disc length: 2851 seconds" becomes "2851 seconds" after mid(15), then "2851" once
            // chop(8) drops " seconds".
            value.chop(8);
            album.DiscLength = value.left(10);
        } else if (line.startsWith(QLatin1String("DTITLE"))) {
            // mid(7) skips "DTITLE=", and the disc artist is kept for later track lines.
            const ArtistTitle parts = SplitArtistTitle(line.mid(7));
            discArtist = parts.artist;
            album.Title = parts.title.left(100);
        } else if (line.startsWith(QLatin1String("DYEAR"))) {
            album.Year = line.mid(6).left(4);
        } else if (line.startsWith(QLatin1String("DGENRE"))) {
            album.Genre = line.mid(7).left(20);
        } else if (line.startsWith(QLatin1String("TTITLE"))) {
            const qsizetype eq = line.indexOf(u'=');
            const QString value = eq < 0 ? QString() : line.mid(eq + 1);
            // A track without a slash takes the disc artist from DTITLE, which is empty if no
            // DTITLE line came before it.
            ArtistTitle track{discArtist, value};
            if (value.contains(u'/'))
                track = SplitArtistTitle(value);
            // Artist and title are each cut to 100 characters.
            album.TrackArtists.append(track.artist.left(TrackTextLength));
            album.TrackTitles.append(track.title.left(TrackTextLength));
        }
    }
    return album;
}

} // namespace kelvaro
