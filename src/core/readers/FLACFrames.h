#pragma once

#include <QByteArrayView>

#include <optional>

namespace kelvaro {

// The sample at which the last whole-looking FLAC frame of `tail` ends: the frame header found
// last in it, checked by its CRC-8, gives the frame's first sample (a fixed-blocksize stream
// numbers its frames, so that is the frame number × `nominalBlockSize`) and its block size.
// A header whose frame would end beyond `totalSamples` is a chance pattern in the audio and is
// passed over. Nothing when the tail holds no frame header.
std::optional<qint64> LastFrameEndSample(QByteArrayView tail, int nominalBlockSize, qint64 totalSamples);

} // namespace kelvaro
