// WavPack block header, metadata sub-blocks and APE tag, read as the scan reads a ".wv" track.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::fuzz::ReadTrackAs(data, size, QStringLiteral(".wv"));
    return 0;
}
