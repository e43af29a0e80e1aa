#pragma once

#include "scan/SortedTextList.h"

#include <QString>

namespace kelvaro {

// What stands in a cell when the tracks of an album disagree.
enum class MixMarker { VariousArtists, VariousAlbum, Mix };

inline const QString VariousArtistsText = QStringLiteral("Various Artists");
inline const QString VariousAlbumText = QStringLiteral("Various Album");
inline const QString MixText = QStringLiteral("MIX");

QString MarkerText(MixMarker marker);

// One cell text from the distinct values of an attribute: empty for none, the value for one,
// the marker for two or more.
QString ReduceValues(const SortedTextList& values, MixMarker marker);

// The encoder column: two encoder texts that both name LAME are one encoder written two ways
// (LAME3.97 and LAME3.97b), so the longer wins; equally long ones, any other pair and three or
// more are a MIX.
QString ReduceEncoders(const SortedTextList& encoders);

// The codec column's prefix for a MEDIA value ("OGG" gives "OggVorbis "); empty for MP3, MIX and
// anything unknown.
QString CodecPrefix(const QString& media);

// FLAC, APE, WavPack and WAV hold lossless audio.
bool IsLosslessCodec(const QString& codec);

// Genre texts that say nothing: "Other", "Unknown" and "Неизвестно" in any letter case.
bool IsPlaceholderGenre(const QString& genre);

} // namespace kelvaro
