// CUE sheet: byte order marks, line ends, quoting, every pattern walked over the text.
#include "FuzzInput.h"
#include "scan/CueSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::TCUEInfo info;
    kelvaro::ReadCueSheet(kelvaro::fuzz::InputReader(data, size), info);
    return 0;
}
