#include "readers/VorbisIn.h"

#include "io/FileReader.h"

// The header's ready-made callback sets are for stdio files and would only go unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <QByteArrayView>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kelvaro {

namespace {

// The comments the input keeps, by their lower-cased Vorbis names.
constexpr std::array<QStringView, 6> TagKeys = {TVorbisTags::ArtistKey, TVorbisTags::AlbumKey,
                                                TVorbisTags::TitleKey, TVorbisTags::DateKey,
                                                TVorbisTags::GenreKey, TVorbisTags::TrackKey};

// The library reads the file through these callbacks, at a position of our own.
struct OggSource {
    const FileReader& file;
    qint64 position = 0;
};

size_t readCallback(void* buffer, size_t size, size_t count, void* dataSource)
{
    auto& s = *static_cast<OggSource*>(dataSource);
    if (size == 0 || count == 0)
        return 0;
    const QByteArray got = s.file.read(s.position, qint64(size * count));
    std::memcpy(buffer, got.constData(), size_t(got.size()));
    s.position += got.size();
    // Like fread: the library tells the end of the file from a read error by errno.
    errno = got.isEmpty() && s.position < s.file.size() ? EIO : 0;
    return size_t(got.size()) / size;
}

// Origin 1 is the current position, 2 the end, anything else the start.
int seekCallback(void* dataSource, ogg_int64_t offset, int whence)
{
    auto& s = *static_cast<OggSource*>(dataSource);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = s.position;
    else if (whence == SEEK_END)
        base = s.file.size();
    if (base + offset < 0)
        return -1;
    s.position = base + offset;
    return 0;
}

long tellCallback(void* dataSource)
{
    return long(static_cast<OggSource*>(dataSource)->position);
}

// ov_clear calls this; the file belongs to the input and closes with it.
int closeCallback(void*)
{
    return 0;
}

// ov_clear on every way out once ov_test_callbacks has taken the handle. When ov_test_open
// fails the library has cleared the handle already, and clearing it again does nothing.
struct VorbisHandle {
    OggVorbis_File file {};
    bool open = false;
    ~VorbisHandle()
    {
        if (open)
            ov_clear(&file);
    }
};

} // namespace

TVorbisIn::~TVorbisIn()
{
    Close();
}

bool TVorbisIn::readFile(const FileReader& file)
{
    OggSource source {file};

    const ov_callbacks callbacks {readCallback, seekCallback, closeCallback, tellCallback};
    VorbisHandle vorbis;
    if (ov_test_callbacks(&source, &vorbis.file, nullptr, 0, callbacks) != 0)
        return false;
    vorbis.open = true;
    // Finishes the open: for a seekable file this finds the stream's end and so its length.
    if (ov_test_open(&vorbis.file) != 0)
        return false;

    FTags.Clear();
    if (const vorbis_comment* comments = ov_comment(&vorbis.file, -1)) {
        for (int i = 0; i < comments->comments; ++i) {
            if (!comments->user_comments[i])
                continue;
            // The library has checked every length against the header packet.
            const QByteArrayView text(comments->user_comments[i], comments->comment_lengths[i]);
            const qsizetype equals = text.indexOf('=');
            if (equals < 0)
                continue;
            const QString name = QString::fromUtf8(text.first(equals)).toLower();
            for (const QStringView key : TagKeys) {
                if (name == key)
                    FTags.SetValue(key, QString::fromUtf8(text.sliced(equals + 1)));
            }
        }
    }

    const vorbis_info* info = ov_info(&vorbis.file, -1);
    if (!info)
        return false;
    FChannels = info->channels;
    FSampleRate = int(info->rate);
    FUpperBitrate = int(info->bitrate_upper);
    FBitrate = int(info->bitrate_nominal);
    FLowerBitrate = int(info->bitrate_lower);
    FBitsPerSample = 16;
    // Negative when the library cannot tell the length; the file still plays.
    const ogg_int64_t samples = ov_pcm_total(&vorbis.file, -1);
    FSize = samples > 0 ? qint64(samples) * 2 * FChannels : 0;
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
    return Bitrate();
}

int TVorbisIn::LowerBitrate()
{
    ensureOpen();
    return FLowerBitrate;
}

} // namespace kelvaro
