#include "readers/FLACIn.h"

#include "io/FileReader.h"

#include <FLAC/stream_decoder.h>

#include <QByteArrayView>

#include <array>
#include <memory>

namespace kelvaro {

namespace {

// The comments the input keeps, by their Vorbis names.
constexpr std::array<QByteArrayView, 6> CommentNames = {"TITLE", "ARTIST", "ALBUM", "DATE", "GENRE", "TRACKNUMBER"};
constexpr std::array<TagName, 6> TagKeys = {TVorbisTags::TitleKey, TVorbisTags::ArtistKey,
                                                TVorbisTags::AlbumKey, TVorbisTags::DateKey,
                                                TVorbisTags::GenreKey, TVorbisTags::TrackKey};

// What the decoder's callbacks work on: the file read through FileReader at a position of our
// own, and the results of the metadata callback.
struct DecoderSource {
    const FileReader& file;
    qint64 position = 0;
    bool streamInfo = false;
    unsigned sampleRate = 0;
    unsigned channels = 0;
    unsigned bitsPerSample = 0;
    FLAC__uint64 totalSamples = 0;
    TVorbisTags* tags = nullptr;
    std::array<bool, CommentNames.size()> taken {};
};

DecoderSource& sourceOf(void* clientData)
{
    return *static_cast<DecoderSource*>(clientData);
}

FLAC__StreamDecoderReadStatus readCallback(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes,
                                           void* clientData)
{
    DecoderSource& s = sourceOf(clientData);
    const qint64 got = s.file.readInto(s.position, reinterpret_cast<char*>(buffer), qint64(*bytes));
    *bytes = size_t(got);
    s.position += got;
    return got == 0 ? FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM : FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
}

FLAC__StreamDecoderSeekStatus seekCallback(const FLAC__StreamDecoder*, FLAC__uint64 offset, void* clientData)
{
    DecoderSource& s = sourceOf(clientData);
    if (offset > FLAC__uint64(s.file.size()))
        return FLAC__STREAM_DECODER_SEEK_STATUS_ERROR;
    s.position = qint64(offset);
    return FLAC__STREAM_DECODER_SEEK_STATUS_OK;
}

FLAC__StreamDecoderTellStatus tellCallback(const FLAC__StreamDecoder*, FLAC__uint64* offset, void* clientData)
{
    *offset = FLAC__uint64(sourceOf(clientData).position);
    return FLAC__STREAM_DECODER_TELL_STATUS_OK;
}

FLAC__StreamDecoderLengthStatus lengthCallback(const FLAC__StreamDecoder*, FLAC__uint64* length, void* clientData)
{
    *length = FLAC__uint64(sourceOf(clientData).file.size());
    return FLAC__STREAM_DECODER_LENGTH_STATUS_OK;
}

FLAC__bool eofCallback(const FLAC__StreamDecoder*, void* clientData)
{
    const DecoderSource& s = sourceOf(clientData);
    return s.position >= s.file.size();
}

// The decoding stops before the first frame, so no audio ever arrives here.
FLAC__StreamDecoderWriteStatus writeCallback(const FLAC__StreamDecoder*, const FLAC__Frame*, const FLAC__int32* const[],
                                             void*)
{
    return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
}

// Errors the decoder reports here concern frames it resynchronises on; the metadata either
// reads or makes process_single fail.
void errorCallback(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void*)
{
}

void takeComments(DecoderSource& s, const FLAC__StreamMetadata_VorbisComment& comments)
{
    for (FLAC__uint32 i = 0; i < comments.num_comments; ++i) {
        const FLAC__StreamMetadata_VorbisComment_Entry& entry = comments.comments[i];
        if (!entry.entry)
            continue;
        const QByteArrayView text(reinterpret_cast<const char*>(entry.entry), qsizetype(entry.length));
        const qsizetype equals = text.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArrayView name = text.first(equals);
        for (size_t k = 0; k < CommentNames.size(); ++k) {
            if (s.taken[k] || name.compare(CommentNames[k], Qt::CaseInsensitive) != 0)
                continue;
            s.taken[k] = true;
            s.tags->SetValue(TagKeys[k], QString::fromUtf8(text.sliced(equals + 1)));
        }
    }
}

void metadataCallback(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata, void* clientData)
{
    DecoderSource& s = sourceOf(clientData);
    if (metadata->type == FLAC__METADATA_TYPE_STREAMINFO) {
        const FLAC__StreamMetadata_StreamInfo& info = metadata->data.stream_info;
        s.streamInfo = true;
        s.sampleRate = info.sample_rate;
        s.channels = info.channels;
        s.bitsPerSample = info.bits_per_sample;
        s.totalSamples = info.total_samples;
    } else if (metadata->type == FLAC__METADATA_TYPE_VORBIS_COMMENT) {
        takeComments(s, metadata->data.vorbis_comment);
    }
}

// Finishes the decoder when a file's reading ends, however it ends: it holds the callbacks'
// data until then, and must be uninitialised to take the next file.
struct Finish {
    FLAC__StreamDecoder* decoder;
    ~Finish() { FLAC__stream_decoder_finish(decoder); }
};

} // namespace

struct TFLACIn::Decoder {
    FLAC__StreamDecoder* const decoder = FLAC__stream_decoder_new();
    ~Decoder()
    {
        if (decoder)
            FLAC__stream_decoder_delete(decoder);
    }
};

TFLACIn::TFLACIn(bool skipUnreadBodies)
    : FSkipUnreadBodies(skipUnreadBodies)
{
}

TFLACIn::~TFLACIn()
{
    Close();
}

std::optional<QByteArray> FlacMetadataWithoutSkippedBodies(const FileReader& file)
{
    constexpr quint8 LastBlock = 0x80;
    constexpr quint8 Padding = 1;
    constexpr quint8 Picture = 6;
    // Blocks libFLAC reads are copied; one this large is left to the decoder and the file.
    constexpr qint64 MaxCopiedBody = 1 << 20;
    constexpr int MaxBlocks = 4096;
    if (file.readSmall<4>(0).view() != "fLaC")
        return std::nullopt;
    QByteArray metadata("fLaC");
    qint64 pos = 4;
    for (int block = 0; block < MaxBlocks; ++block) {
        const auto headerRead = file.readSmall<4>(pos);
        const QByteArrayView header = headerRead.view();
        if (header.size() != 4)
            return std::nullopt;
        const auto flags = quint8(header[0]);
        const qint64 length = *FileReader::u24be(header, 1);
        const qint64 end = pos + 4 + length;
        if (end > file.size())
            return std::nullopt;
        const quint8 type = flags & ~LastBlock;
        if (type == Padding || type == Picture) {
            metadata += char(flags);
            metadata += QByteArray(3, '\0');
        } else {
            if (length > MaxCopiedBody)
                return std::nullopt;
            const QByteArray body = file.read(pos + 4, length);
            if (body.size() != length)
                return std::nullopt;
            metadata += header;
            metadata += body;
        }
        pos = end;
        if (flags & LastBlock)
            return metadata;
    }
    return std::nullopt;
}

bool TFLACIn::readFile(const FileReader& file)
{
    if (FSkipUnreadBodies) {
        if (std::optional<QByteArray> metadata = FlacMetadataWithoutSkippedBodies(file))
            return readMetadata(FileReader::fromBytes(std::move(*metadata)));
    }
    return readMetadata(file);
}

bool TFLACIn::readMetadata(const FileReader& file)
{
    DecoderSource source {file};
    source.tags = &FTags;

    if (!FDecoder)
        FDecoder = std::make_unique<Decoder>();
    FLAC__StreamDecoder* const decoder = FDecoder->decoder;
    if (!decoder)
        return false;
    // Finishing set the decoder's options back to their defaults.
    FLAC__stream_decoder_set_md5_checking(decoder, false);
    // Only the two blocks that are read are handed over; the decoder skips the others (a cover
    // picture may be megabytes) without copying them.
    FLAC__stream_decoder_set_metadata_respond(decoder, FLAC__METADATA_TYPE_VORBIS_COMMENT);
    if (FLAC__stream_decoder_init_stream(decoder, readCallback, seekCallback, tellCallback, lengthCallback,
                                         eofCallback, writeCallback, metadataCallback, errorCallback, &source)
        != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return false;
    const Finish finish {decoder};

    FTags.Clear();
    // One block per call; after the block flagged last the decoder goes looking for the first
    // frame, and that is where the reading ends. The end of the file or a block the decoder
    // cannot read ends it earlier, and the file is then not valid.
    for (;;) {
        const FLAC__StreamDecoderState state = FLAC__stream_decoder_get_state(decoder);
        if (state == FLAC__STREAM_DECODER_SEARCH_FOR_FRAME_SYNC)
            break;
        if (state != FLAC__STREAM_DECODER_SEARCH_FOR_METADATA && state != FLAC__STREAM_DECODER_READ_METADATA)
            return false;
        if (!FLAC__stream_decoder_process_single(decoder))
            return false;
    }
    if (!source.streamInfo)
        return false;

    FSampleRate = int(source.sampleRate);
    FChannels = int(source.channels);
    FBitsPerSample = int(source.bitsPerSample);
    FSize = qint64(source.totalSamples * source.bitsPerSample * source.channels / 8);
    return true;
}

void TFLACIn::closeFile()
{
}

} // namespace kelvaro
