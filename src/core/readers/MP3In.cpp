#include "readers/MP3In.h"

#include "io/FileReader.h"
#include "readers/ID3v2Text.h"

namespace kelvaro {

TMP3In::~TMP3In()
{
    Close();
}

bool TMP3In::openFile()
{
    // The tag is read whole while the file is open, so nothing stays open afterwards.
    FileReader file;
    if (!file.open(FileName()) || file.size() == 0)
        return false;
    FTags = ReadID3v2Text(file);
    return true;
}

void TMP3In::closeFile()
{
}

} // namespace kelvaro
