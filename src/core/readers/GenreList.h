#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro {

// The genre list of ID3v1 (0 to 79) with the Winamp extensions (80 to 147), in its original
// order and spelling, typos included ("Psychadelic"): ID3v1 stores only the index, and every
// program that shows it must show the same word.
inline constexpr int GenreCount = 148;

// The name of genre index id; empty text for indices without a name (148 to 255, negative).
QString GenreName(int id);

// All names in index order, for lists a user picks a genre from.
QStringList GenreNames();

} // namespace kelvaro
