#pragma once

#include "readers/AuFileIn.h"

#include <QByteArray>

#include <memory>
#include <optional>

namespace kelvaro {

// The tag texts of FLAC files (the "2++" columns), read through libFLAC's stream decoder: the
// Vorbis comments TITLE, ARTIST, ALBUM, DATE, GENRE and TRACKNUMBER, the first of each name,
// decoded from UTF-8. The stream properties are taken from STREAMINFO as well, though the
// album analysis takes them from TFLACfile.
//
// A file is valid when the decoder gets through all of its metadata. Nothing stays open after
// the first query: the decoder reads the metadata blocks and is finished at once, so closing
// has nothing left to do. The decoder itself is kept for the next file, as making one costs
// more than reading the blocks of a small file.
//
// libFLAC reads the bodies of padding and picture blocks only to skip them, through the reader,
// which for a cover of a few hundred kilobytes cost more than the rest of the track. When the
// file starts with "fLaC" and every block lies inside it, the decoder reads the metadata with
// those bodies left out instead, which by construction reads the same (fuzzed against the whole
// file); anything else goes to the decoder as it is.
class TFLACIn : public TTaggedFileIn<TVorbisTags> {
public:
    explicit TFLACIn(bool skipUnreadBodies = true);
    ~TFLACIn() override;

protected:
    bool readFile(const FileReader& file) override;
    void closeFile() override;

private:
    bool readMetadata(const FileReader& file);

    struct Decoder;
    bool FSkipUnreadBodies;
    std::unique_ptr<Decoder> FDecoder;
};

// The metadata blocks of a file that starts with "fLaC", as libFLAC reads them, with the bodies
// of padding and picture blocks left out (their lengths set to 0); nothing when the file does
// not start so, a block runs past its end or the blocks do not end with one flagged last.
std::optional<QByteArray> FlacMetadataWithoutSkippedBodies(const FileReader& file);

} // namespace kelvaro
