// FLAC: the own metadata block parser and the libFLAC path for the tag texts.
#include "FuzzInput.h"
#include "readers/FLACIn.h"
#include "readers/FLACfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const kelvaro::FileReader file = kelvaro::fuzz::InputReader(data, size);
    kelvaro::TFLACfile flac;
    if (flac.Load(file) && flac.IsValid())
        (void)flac.Duration(), (void)flac.Bitrate(), (void)flac.ChannelModeText();
    kelvaro::TFLACIn input;
    if (input.Load(file))
        (void)input.Duration(), (void)input.TagSet().Title();
    return 0;
}
