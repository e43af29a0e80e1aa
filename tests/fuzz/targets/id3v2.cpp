// ID3v2 tag twice over: the tag reader of Musepack and MP3 streams, and the full v2 text reader
// behind the MP3 "2++" columns (all versions, encodings, unsynchronisation).
#include "FuzzInput.h"
#include "readers/ID3v2.h"
#include "readers/MP3In.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const kelvaro::FileReader file = kelvaro::fuzz::InputReader(data, size);
    kelvaro::TID3v2 tag;
    tag.Load(file);
    kelvaro::TMP3In input;
    if (input.Load(file))
        (void)input.TagSet().Title();
    return 0;
}
