// RIFF WAVE chunks, read as the scan reads a ".wav" track.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::fuzz::ReadTrackAs(data, size, QStringLiteral(".wav"));
    return 0;
}
