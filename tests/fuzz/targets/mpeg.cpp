// MPEG audio stream: frame search, Xing/VBRI headers, encoder detection, ID3v1/ID3v2 bounds.
#include "FuzzInput.h"
#include "readers/MPEGaudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::TMPEGaudio stream;
    if (stream.Load(kelvaro::fuzz::InputReader(data, size)) && stream.IsValid()) {
        (void)stream.Duration(), (void)stream.EncoderText(), (void)stream.ChannelModeText();
        (void)stream.Bitrate(), (void)stream.IsVbr();
    }
    return 0;
}
