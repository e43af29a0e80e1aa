// ASF header objects and their texts, read as the scan reads a ".wma" track.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::fuzz::ReadTrackAs(data, size, QStringLiteral(".wma"));
    return 0;
}
