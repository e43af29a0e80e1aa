// ID3v2 tag twice over: the tag reader of Musepack and MP3 streams, and the full v2 text reader
// behind the MP3 "2++" columns (all versions, encodings, unsynchronisation).
#include "FuzzInput.h"
#include "readers/ID3v2.h"
#include "readers/MP3In.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = kelvaro::fuzz::InputFile(data, size, QStringLiteral(".mp3"));
    kelvaro::TID3v2 tag;
    tag.Load(path);
    kelvaro::TMP3In input;
    input.SetFileName(path);
    if (input.IsValid())
        (void)input.TagSet().Title();
    return 0;
}
