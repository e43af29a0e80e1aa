// Ogg Vorbis read as the scan reads a ".ogg" track; and wherever the quick reading of the pages
// answers, its answer must be libvorbisfile's to the last field.
#include "FuzzInput.h"
#include "readers/VorbisStream.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::fuzz::ReadTrackAs(data, size, QStringLiteral(".ogg"));
    const kelvaro::FileReader file = kelvaro::fuzz::InputReader(data, size);
    if (const auto quick = kelvaro::ReadVorbisStreamQuickly(file); quick && quick != kelvaro::ReadVorbisStreamThroughLibrary(file))
        std::abort();
    return 0;
}
