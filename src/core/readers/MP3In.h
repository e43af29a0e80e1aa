#pragma once

#include "readers/AuFileIn.h"

namespace kelvaro {

// The v2 tag texts of MP3 files (the "2++" columns). It reads the file's ID3v2 tag itself
// (ID3v2Text) and leaves the stream to TMPEGaudio, so the channel, rate and size getters
// stay 0. A file that can be read is valid, with or without a tag; a missing, unreadable or
// empty file is not.
class TMP3In : public TTaggedFileIn<TId3v2Tags> {
public:
    ~TMP3In() override;

protected:
    bool readFile(const FileReader& file) override;
    void closeFile() override;
};

} // namespace kelvaro
