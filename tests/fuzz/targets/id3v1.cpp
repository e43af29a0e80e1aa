// ID3v1 tag and the Lyrics3 block before it, with every text decoded.
#include "FuzzInput.h"
#include "readers/ID3v1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::TID3v1 tag;
    if (tag.Load(kelvaro::fuzz::InputReader(data, size)) && tag.Exists()) {
        (void)tag.TitleText(), (void)tag.ArtistText(), (void)tag.AlbumText(), (void)tag.CommentText();
        (void)tag.YearText(), (void)tag.GenreText(), (void)tag.LyricsBlockSize(), (void)tag.TotalSize();
    }
    return 0;
}
