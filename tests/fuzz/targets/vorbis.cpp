// Ogg Vorbis through libvorbisfile, read as the scan reads a ".ogg" track.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::fuzz::ReadTrackAs(data, size, QStringLiteral(".ogg"));
    return 0;
}
