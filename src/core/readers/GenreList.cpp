/*
 * Maps ID3v1 genre indices to their names through one fixed table of GenreCount entries. GenreName
 * looks up a single index and GenreNames copies the whole table, so both give the same text for
 * the same index.
 */
#include "readers/GenreList.h"

#include <array>

namespace kelvaro {

namespace {

// Each row holds eight names and its trailing number is the index of its first name. The last row
// holds 144 to 147, ending at GenreCount minus one.
constexpr std::array<const char*, GenreCount> genres = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", // 0
    "Jazz", "Metal", "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", // 8
    "Reggae", "Rock", "Techno", "Industrial", "Alternative", "Ska", "Death Metal", "Pranks", // 16
    "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal", "Jazz+Funk", "Fusion", "Trance", // 24
    "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise", // 32
    "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop", "Instrumental Rock", // 40
    "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream", // 48
    "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop/Funk", "Jungle", // 56
    "Native American", "Cabaret", "New Wave", "Psychadelic", "Rave", "Showtunes", "Trailer", "Lo-Fi", // 64
    "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock", // 72
    // Winamp extensions
    "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival", // 80
    "Celtic", "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock", "Symphonic Rock", "Slow Rock", // 88
    "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson", "Opera", // 96
    "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus", "Porn Groove", "Satire", "Slow Jam", // 104
    "Club", "Tango", "Samba", "Folklore", "Ballad", "Power Ballad", "Rhythmic Soul", "Freestyle", // 112
    "Duet", "Punk Rock", "Drum Solo", "A capella", "Euro-House", "Dance Hall", "Goa", "Drum & Bass", // 120
    "Club-House", "Hardcore", "Terror", "Indie", "BritPop", "Negerpunk", "Polsk Punk", "Beat", // 128
    "Christian Gangsta Rap", "Heavy Metal", "Black Metal", "Crossover", "Contemporary Christian", "Christian Rock", "Merengue", "Salsa", // 136
    "Thrash Metal", "Anime", "JPop", "Synthpop", // 144
};

} // namespace

QString GenreName(int id)
{
    // An index read from a tag byte can exceed the table, e.g. 200 gives empty text. Negative
    // input is also caught here, before the size_t cast would turn it into a huge index.
    if (id < 0 || id >= GenreCount)
        return {};
    // Every entry is plain ASCII, so Latin-1 conversion keeps each name as written.
    return QString::fromLatin1(genres[size_t(id)]);
}

QStringList GenreNames()
{
    QStringList names;
    names.reserve(GenreCount);
    // The loop walks the array in order, so position i in the list matches GenreName(i).
    for (const char* name : genres)
        names.append(QString::fromLatin1(name));
    return names;
}

} // namespace kelvaro
