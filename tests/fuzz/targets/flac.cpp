// FLAC: the own metadata block parser and the libFLAC path for the tag texts. libFLAC reading
// the metadata without the bodies it skips must give what it gives on the whole file.
#include "FuzzInput.h"
#include "readers/FLACIn.h"
#include "readers/FLACfile.h"

#include <QStringList>

#include <cstdlib>

namespace {

QStringList resultsOf(kelvaro::TFLACIn& input, const kelvaro::FileReader& file)
{
    if (!input.Load(file))
        return {QStringLiteral("invalid")};
    const kelvaro::TVorbisTags& tags = input.TagSet();
    return {QString::number(input.Channels()), QString::number(input.SampleRate()), QString::number(input.BitsPerSample()),
            QString::number(input.Size()), tags.Title(), tags.Artist(), tags.Album(), tags.Date(), tags.Genre(), tags.Track()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const kelvaro::FileReader file = kelvaro::fuzz::InputReader(data, size);
    kelvaro::TFLACfile flac;
    if (flac.Load(file) && flac.IsValid())
        (void)flac.Duration(), (void)flac.Bitrate(), (void)flac.ChannelModeText();
    kelvaro::TFLACIn shortened;
    kelvaro::TFLACIn whole(false);
    if (resultsOf(shortened, file) != resultsOf(whole, file))
        std::abort();
    return 0;
}
