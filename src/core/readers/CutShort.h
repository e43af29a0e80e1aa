#pragma once

#include "io/FileReader.h"

#include <QByteArray>

namespace kelvaro {

// Copies cut short by a failed transfer are common in collections. Where a file states how
// much audio it holds (a chunk size, a frame or byte count, a total of samples) and its end
// shows how far the audio really gets, the two tell a cut file from a whole one. Formats
// without such a count are never judged: no guesses from bitrates.

// How much of a file's end the checks look at for the last frame or block header: the tail the
// FileReader keeps in memory anyway, so a check costs no read of its own. A stream whose last
// header lies further back than this is not judged.
constexpr qint64 TailCheckBytes = FileReader::TailSize;

// The last TailCheckBytes of the file, but nothing before `audioStart`.
QByteArray ReadTail(const FileReader& file, qint64 audioStart);

// The share (0 to 1) of `stated` units that `present` falls short of; 0 when nothing is
// stated or all of it is present.
double MissingShare(qint64 present, qint64 stated);

} // namespace kelvaro
