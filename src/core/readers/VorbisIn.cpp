/*
 * Reads an Ogg Vorbis file through ReadVorbisStream, keeping the stream's figures and six chosen
 * comments as tags. The bitrate getters call ensureOpen first, so the file is read on the first
 * query, and forgetResults clears the two bitrates this class adds.
 */
#include "readers/VorbisIn.h"

#include "io/FileReader.h"
#include "names/TextCase.h"
#include "readers/VorbisStream.h"

#include <QByteArrayView>

#include <array>

namespace kelvaro {

namespace {

// The comments the input keeps, by their lower-cased Vorbis names.
constexpr std::array<TagName, 6> TagKeys = {TVorbisTags::ArtistKey, TVorbisTags::AlbumKey,
                                                TVorbisTags::TitleKey, TVorbisTags::DateKey,
                                                TVorbisTags::GenreKey, TVorbisTags::TrackKey};

} // namespace

TVorbisIn::~TVorbisIn()
{
    Close();
}

bool TVorbisIn::readFile(const FileReader& file)
{
    const std::optional<VorbisStream> stream = ReadVorbisStream(file);
    if (!stream)
        return false;

    // Tags from an earlier read must not survive into this one.
    FTags.Clear();
    for (const QByteArrayView text : stream->comments) {
        const qsizetype equals = text.indexOf('=');
        if (equals < 0)
            continue;
        // Lower-casing lets "Artist" match "ARTIST"; the value is everything after the first '=',
        // so "TITLE=a=b" gives "a=b".
        const QString name = LowerCase(QString::fromUtf8(text.first(equals)));
        for (const TagName key : TagKeys) {
            if (name == QStringView(key))
                FTags.SetValue(key, QString::fromUtf8(text.sliced(equals + 1)));
        }
    }

    FChannels = stream->channels;
    FSampleRate = stream->sampleRate;
    FUpperBitrate = stream->upperBitrate;
    FBitrate = stream->nominalBitrate;
    FLowerBitrate = stream->lowerBitrate;
    // Fixed at 16 because the size below counts the stream decoded to 16-bit samples.
    FBitsPerSample = 16;
    // Negative when the library cannot tell the length; the file still plays.
    FSize = stream->samples > 0 ? stream->samples * 2 * FChannels : 0;
    return true;
}

void TVorbisIn::closeFile()
{
}

void TVorbisIn::forgetResults()
{
    TTaggedFileIn::forgetResults();
    FUpperBitrate = 0;
    FLowerBitrate = 0;
}

int TVorbisIn::UpperBitrate()
{
    ensureOpen();
    return FUpperBitrate;
}

int TVorbisIn::NominalBitrate()
{
    // Bitrate() holds the header's nominal bitrate, stored by readFile.
    return Bitrate();
}

int TVorbisIn::LowerBitrate()
{
    ensureOpen();
    return FLowerBitrate;
}

} // namespace kelvaro
