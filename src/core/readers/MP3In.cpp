#include "readers/MP3In.h"

#include "io/FileReader.h"
#include "readers/ID3v2Text.h"

namespace kelvaro {

TMP3In::~TMP3In()
{
    Close();
}

bool TMP3In::readFile(const FileReader& file)
{
    // The tag is read whole at once, so nothing stays open afterwards.
    if (file.size() == 0)
        return false;
    FTags = ReadID3v2Text(file);
    return true;
}

void TMP3In::closeFile()
{
}

} // namespace kelvaro
