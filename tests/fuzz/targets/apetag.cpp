// APE tag footer, header and items at the end of a file.
#include "FuzzInput.h"
#include "readers/APETag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::TAPETag tag;
    if (tag.Load(kelvaro::fuzz::InputReader(data, size)) && tag.Exists()) {
        for (const char* name : {"Title", "Artist", "Track", "Year"})
            (void)tag.GetValue(QByteArrayView(name));
    }
    return 0;
}
