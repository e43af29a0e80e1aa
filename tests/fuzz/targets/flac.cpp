// FLAC: the own metadata block parser and the libFLAC path for the tag texts.
#include "FuzzInput.h"
#include "readers/FLACIn.h"
#include "readers/FLACfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = kelvaro::fuzz::InputFile(data, size, QStringLiteral(".flac"));
    kelvaro::TFLACfile file;
    if (file.Load(path) && file.IsValid())
        (void)file.Duration(), (void)file.Bitrate(), (void)file.ChannelModeText();
    kelvaro::TFLACIn input;
    input.SetFileName(path);
    if (input.IsValid())
        (void)input.Duration(), (void)input.TagSet().Title();
    return 0;
}
