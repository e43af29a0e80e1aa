#pragma once

#include "readers/AuFileIn.h"

namespace kelvaro {

// Ogg Vorbis files, as libvorbisfile reads them (see VorbisStream.h): the channel count,
// sample rate and the three bitrates of the first stream's header, the total length, and the
// Vorbis comments ARTIST, ALBUM, TITLE, DATE, GENRE and TRACKNUMBER (a later comment of a name
// replaces an earlier one). A file is valid exactly when the library accepts it as Ogg Vorbis; Ogg files
// that hold FLAC, Speex or Opus are not.
//
// Size() is the stream decoded to 16-bit samples (total samples × 2 × channels), not the file
// size, so Duration() is the playing time in whole seconds. Like TFLACIn, the input reads all
// it needs on the first query and releases the library's handle at once.
class TVorbisIn : public TTaggedFileIn<TVorbisTags> {
public:
    ~TVorbisIn() override;

    // bit/s as the stream header states them; an encoder may leave one at 0 or -1.
    int UpperBitrate();
    int NominalBitrate();
    int LowerBitrate();

protected:
    bool readFile(const FileReader& file) override;
    void closeFile() override;
    void forgetResults() override;

private:
    int FUpperBitrate = 0;
    int FLowerBitrate = 0;
};

} // namespace kelvaro
