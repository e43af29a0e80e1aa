#pragma once

#include "readers/AuFileIn.h"

namespace kelvaro {

// The tag texts of FLAC files (the "2++" columns), read through libFLAC's stream decoder: the
// Vorbis comments TITLE, ARTIST, ALBUM, DATE, GENRE and TRACKNUMBER, the first of each name,
// decoded from UTF-8. The stream properties are taken from STREAMINFO as well, though the
// album analysis takes them from TFLACfile.
//
// A file is valid when the decoder gets through all of its metadata. Nothing stays open after
// the first query: the decoder reads the metadata blocks and is released at once, so closing
// has nothing left to do.
class TFLACIn : public TTaggedFileIn<TVorbisTags> {
public:
    ~TFLACIn() override;

protected:
    bool readFile(const FileReader& file) override;
    void closeFile() override;
};

} // namespace kelvaro
