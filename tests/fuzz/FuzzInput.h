#pragma once

#include "io/FileReader.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace kelvaro::fuzz {

// The input as a file in memory, for the readers.
FileReader InputReader(const uint8_t* data, size_t size);

// Hands the input to code that reads files by name (settings, CUE sheets): the bytes go to
// "input<extension>" in a folder of this process's own (on tmpfs where there is one),
// overwritten by the next input of that extension, removed when the process ends.
QString InputFile(const uint8_t* data, size_t size, const QString& extension);

// Runs the per-file step of the scan on the input as a file with that extension, with the
// extended mode text, the way an album analysis reads a track.
void ReadTrackAs(const uint8_t* data, size_t size, const QString& extension);

// The input as text: UTF-8 where it is valid, the rest replaced.
QString InputText(const uint8_t* data, size_t size);

} // namespace kelvaro::fuzz
