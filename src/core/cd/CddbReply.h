#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelvaro {

// One parsed xmcd entry. Texts are cut to the lengths of the fixed-size fields they were made
// for: track texts and Title 100, Year 4, Genre 20, Generated 50, DiscLength 10.
struct TCDDBAlbum {
    QStringList TrackArtists;
    QStringList TrackTitles;
    QString Title;
    QString Year;
    QString Genre;
    QString Generated;
    QString DiscLength;

    bool operator==(const TCDDBAlbum&) const = default;
};

// The lines of a reply body, decoded through AnsiCodec. Every line ends at a line feed and loses
// the carriage return before it; text after the last line feed is not a complete line and is
// dropped; one empty line closes the list (a CDDB reply ends with CR LF, so the list is the
// reply's lines plus that empty line).
QStringList SplitReplyLines(const QByteArray& body);

// The three-digit code of a reply's first line, -1 when it has none.
int ReplyCode(const QStringList& lines);

// The matches of a query reply: "category discid title" per match. "200" gives its one match,
// "210" and "211" the lines that follow up to the "." line; any other reply gives none.
QStringList ParseMatches(const QStringList& lines);

// Artist and title of "Artist / Title": the parts before and after the first "/", trimmed.
// Without a "/" the artist is empty and the title is the whole text unchanged.
struct ArtistTitle {
    QString artist;
    QString title;
};
ArtistTitle SplitArtistTitle(const QString& text);

// The xmcd entry of a read reply. Tracks follow the order of the TTITLE lines, whatever number the
// key carries; a TTITLE without "/" takes the disc artist of a DTITLE line seen before it.
// Every parse starts from an empty album.
TCDDBAlbum ParseXmcd(const QStringList& lines);

} // namespace kelvaro
