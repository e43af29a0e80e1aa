// Monkey's Audio header and its APE tag, read as the scan reads a ".ape" track.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::fuzz::ReadTrackAs(data, size, QStringLiteral(".ape"));
    return 0;
}
