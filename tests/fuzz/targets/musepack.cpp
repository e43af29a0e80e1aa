// Musepack SV4 to SV8 header, ID3v2 and APE tags, read as the scan reads a ".mpc" track.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::fuzz::ReadTrackAs(data, size, QStringLiteral(".mpc"));
    return 0;
}
