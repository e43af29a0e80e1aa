#pragma once

#include "readers/TagSets.h"

#include <QByteArrayView>

namespace kelvaro {

class FileReader;

// The texts of the ID3v2 tag at the start of a file, read in full for the v2 columns of MP3
// files: versions 2.2, 2.3 and 2.4; the four text encodings, ISO-8859-1 read in the ANSI code
// page like every 8-bit text of the program (so tags written in Windows-1251 and marked
// ISO-8859-1 show as Cyrillic); unsynchronisation of the whole tag and, in 2.4, of single
// frames; an extended header skipped; frames of any length; several values in one frame
// joined with "/".
//
// The tag set gets artist (TPE1), title (TIT2), album (TALB), genre (TCON, ID3v1 genre
// references resolved to their names), track (TRCK as written), year (TYER, else the first four
// characters of TDRC), comment (COMM, the first one without a description, else the first one),
// composer, encoder, copyright and language. No link: the URL column of MP3 files stays empty.
// A value the tag does not have is not set. Compressed and encrypted frames are skipped.
TId3v2Tags ReadID3v2Text(const FileReader& file);

// The same for bytes that begin where the file begins.
TId3v2Tags ParseID3v2Text(QByteArrayView bytes);

} // namespace kelvaro
