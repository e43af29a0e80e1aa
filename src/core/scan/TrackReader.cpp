#include "scan/TrackReader.h"

#include "io/AnsiCodec.h"
#include "io/NativePath.h"
#include "names/TextCase.h"
#include "scan/AudioMasks.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {

// kbit/s as the record holds them; a damaged header cannot wrap round into a plausible value.
quint16 kbps(double value)
{
    return quint16(std::clamp(value, 0.0, 65535.0));
}

// "/44100/16bit": what the extended mode adds for formats whose bit depth matters.
QString rateAndBits(int sampleRate, int bitsPerSample)
{
    return u'/' + QString::number(sampleRate) + u'/' + QString::number(bitsPerSample) + QStringLiteral("bit");
}

// The APE tag's items fill the v2 group of every format that carries one; the values are UTF-8.
void takeApeTags(const TAPETag& tag, TScanTrackInfo& info)
{
    const auto text = [&tag](const char* name) { return QString::fromUtf8(tag.GetValue(QByteArrayView(name))); };
    info.Track2 = text("Track");
    info.Title2 = text("Title");
    info.Artist2 = text("Artist");
    info.Album2 = text("Album");
    info.Year2 = text("Year");
    info.Comment2 = text("Comment");
    info.Url2 = text("Copyright");
    info.Genre2 = text("Genre");
}

// The Vorbis comments of Ogg Vorbis and FLAC files; they have no comment or URL column.
void takeVorbisTags(const TVorbisTags& tags, TScanTrackInfo& info)
{
    info.Track2 = tags.Track();
    info.Title2 = tags.Title();
    info.Artist2 = tags.Artist();
    info.Album2 = tags.Album();
    info.Year2 = tags.Date();
    info.Genre2 = tags.Genre();
}

// The ID3v2 track of a Musepack file as a number: only a plain whole number counts ("5/12" is
// none). The decoded text is used, so a track written in UTF-16 counts as well.
int plainTrackNumber(const QByteArray& text)
{
    bool ok = false;
    const int number = AnsiCodec::decode(text).toInt(&ok);
    return ok && number > 0 ? number : 0;
}

} // namespace

// An MP3's readers need no more than the last FirstTailSize bytes; the others read the whole tail
// (FLAC and WavPack look for their last frame in it) after a first look at its very end, which
// would cost them a second read if the first brought less.
const TrackReader::Branch TrackReader::Branches[] = {
    {QLatin1StringView(".mp3"), &TrackReader::readMp3, FileReader::FirstTailSize},
    {QLatin1StringView(".ogg"), &TrackReader::readOgg, FileReader::TailSize},
    {QLatin1StringView(".ape"), &TrackReader::readApe, FileReader::TailSize},
    {QLatin1StringView(".mpc"), &TrackReader::readMpc, FileReader::TailSize},
    {QLatin1StringView(".flac"), &TrackReader::readFlac, FileReader::TailSize},
    {QLatin1StringView(".wv"), &TrackReader::readWv, FileReader::TailSize},
    {QLatin1StringView(".wma"), &TrackReader::readWma, FileReader::TailSize},
    {QLatin1StringView(".wav"), &TrackReader::readWav, FileReader::TailSize},
};

const TrackReader::Branch* TrackReader::branchOf(const QString& fileName)
{
    const QStringView ext = FileExtension(fileName);
    for (const Branch& branch : Branches) {
        if (EqualsLowerCase(ext, branch.extension))
            return &branch;
    }
    return nullptr;
}

bool TrackReader::ReadTrack(const QString& path, bool extModeInfo, TScanTrackInfo& info)
{
    info = {};
    // The file is opened once for all its readers. One that exists but cannot be opened (no
    // read permission) still counts, as a track no reader could read.
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString fileName = path.sliced(slash + 1);
    const Branch* branch = branchOf(fileName);
    FileReader file(path, FileReader::TailSize, branch ? branch->firstTailSize : FileReader::TailSize);
    if (!file.isOpen() && !IsNativeFile(path))
        return false;
    read(branch, file, fileName, extModeInfo, info);
    return true;
}

void TrackReader::ReadTrack(const FileReader& file, const QString& fileName, bool extModeInfo, TScanTrackInfo& info)
{
    read(branchOf(fileName), file, fileName, extModeInfo, info);
}

void TrackReader::read(const Branch* branch, const FileReader& file, const QString& fileName, bool extModeInfo,
                       TScanTrackInfo& info)
{
    info = {};
    info.FileName = fileName;
    if (branch)
        (this->*branch->read)(file, extModeInfo, info);
}

void TrackReader::readMp3(const FileReader& file, bool extModeInfo, TScanTrackInfo& info)
{
    if (!FMPEGaudio.Load(file) || !FMPEGaudio.IsValid())
        return;

    info.Valid = true;
    info.Codec = QStringLiteral("MP3");
    info.Mode = FMPEGaudio.ChannelModeText();
    if (extModeInfo)
        info.Mode += u'/' + QString::number(FMPEGaudio.SampleRate());
    info.Bitrate = FMPEGaudio.Bitrate();
    info.BitrateType = FMPEGaudio.IsVbr() ? QStringLiteral("VBR") : QStringLiteral("CBR");
    info.Encoder = FMPEGaudio.EncoderText();
    info.SampleRate = FMPEGaudio.SampleRate();
    info.FileSize = FMPEGaudio.FileSize();
    info.Duration = FMPEGaudio.Duration();
    info.MissingShare = FMPEGaudio.MissingShare();

    const TID3v1& v1 = FMPEGaudio.ID3v1();
    info.Track1 = v1.Track();
    info.Title1 = v1.TitleText();
    info.Artist1 = v1.ArtistText();
    info.Album1 = v1.AlbumText();
    info.Year1 = v1.YearText();
    info.Comment1 = v1.CommentText();
    info.Genre1 = v1.GenreText();

    // The v2 texts come from their own input; when it cannot read the file the track stays
    // usable, only without them.
    if (!FMP3In.Load(file))
        return;
    const TId3v2Tags& v2 = FMP3In.TagSet();
    info.Track2 = AnsiCodec::decode(v2.Track());
    info.Title2 = v2.Title();
    info.Artist2 = v2.Artist();
    info.Album2 = v2.Album();
    info.Year2 = AnsiCodec::decode(v2.Year());
    info.Comment2 = v2.Comment();
    info.Url2 = v2.Link();
    info.Genre2 = v2.Genre();
}

void TrackReader::readOgg(const FileReader& file, bool extModeInfo, TScanTrackInfo& info)
{
    if (!FVorbisIn.Load(file))
        return;

    info.Valid = true;
    info.Codec = QStringLiteral("OGG");
    info.Mode = QString::number(FVorbisIn.Channels()) + QStringLiteral(" ch");
    if (extModeInfo)
        info.Mode += u'/' + QString::number(FVorbisIn.SampleRate());
    // The nominal bitrate in bit/s; an encoder that left it unset (0 or -1) gives 0.
    info.Bitrate = kbps(FVorbisIn.NominalBitrate() / 1000);
    info.BitrateType = QStringLiteral("Nominal");
    info.SampleRate = quint32(FVorbisIn.SampleRate());
    // The input's size is that of the decoded stream; the album's size is that of its files.
    info.FileSize = file.size();
    info.Duration = double(FVorbisIn.Duration());
    takeVorbisTags(FVorbisIn.TagSet(), info);
}

void TrackReader::readApe(const FileReader& file, bool extModeInfo, TScanTrackInfo& info)
{
    if (!FMonkey.Load(file) || !FMonkey.IsValid())
        return;

    info.Valid = true;
    info.Codec = QStringLiteral("APE");
    // The reader gives only the channel count; more than two channels have no name and leave
    // the mode empty.
    const QString suffix = extModeInfo ? rateAndBits(FMonkey.SampleRate(), FMonkey.BitsPerSample()) : QString();
    switch (FMonkey.Channels()) {
    case 0:
        info.Mode = QStringLiteral("Unknown");
        break;
    case 1:
        info.Mode = QStringLiteral("Mono") + suffix;
        break;
    case 2:
        info.Mode = QStringLiteral("Stereo") + suffix;
        break;
    default:
        break;
    }
    // The reader's bitrate is 1000 × bit/s.
    info.Bitrate = kbps(std::trunc(FMonkey.Bitrate() / 1000000));
    info.BitrateType = FMonkey.CompressionText();
    info.Encoder = FMonkey.VersionText();
    info.SampleRate = quint32(FMonkey.SampleRate());
    info.FileSize = FMonkey.FileSize();
    info.Duration = FMonkey.Duration();
    info.MissingShare = FMonkey.MissingShare();
    takeApeTags(FMonkey.APETag(), info);
}

void TrackReader::readMpc(const FileReader& file, bool extModeInfo, TScanTrackInfo& info)
{
    if (!FMPEGplus.Load(file) || !FMPEGplus.IsValid())
        return;

    // A stream whose bitrate is implausible is read like any other but is not a usable track.
    info.Valid = !FMPEGplus.IsCorrupted();
    info.Codec = QStringLiteral("MPC");
    info.Mode = FMPEGplus.ChannelModeText();
    if (extModeInfo)
        info.Mode += u'/' + QString::number(FMPEGplus.SampleRate());
    info.Bitrate = kbps(FMPEGplus.Bitrate());
    info.Encoder = FMPEGplus.EncoderText();
    info.SampleRate = quint32(FMPEGplus.SampleRate());
    info.FileSize = FMPEGplus.FileSize();
    info.Duration = FMPEGplus.Duration();

    // Musepack files tagged by older taggers carry an ID3v2 tag; it fills the v1 group.
    const TID3v2& v1 = FMPEGplus.ID3v2();
    info.Track1 = plainTrackNumber(v1.TrackText());
    info.Title1 = AnsiCodec::decode(v1.Title());
    info.Artist1 = AnsiCodec::decode(v1.Artist());
    info.Album1 = AnsiCodec::decode(v1.Album());
    info.Year1 = AnsiCodec::decode(v1.Year());
    info.Comment1 = AnsiCodec::decode(v1.Comment());
    info.Genre1 = AnsiCodec::decode(v1.Genre());
    takeApeTags(FMPEGplus.APETag(), info);
}

void TrackReader::readFlac(const FileReader& file, bool extModeInfo, TScanTrackInfo& info)
{
    if (!FFLACfile.Load(file) || !FFLACfile.IsValid())
        return;

    info.Valid = true;
    info.Codec = QStringLiteral("FLAC");
    info.Mode = FFLACfile.ChannelModeText();
    if (extModeInfo)
        info.Mode += u'/' + QString::number(FFLACfile.SampleRate());
    info.Bitrate = kbps(FFLACfile.Bitrate());
    info.Encoder = AnsiCodec::decode(FFLACfile.Encoder());
    info.SampleRate = quint32(FFLACfile.SampleRate());
    info.FileSize = FFLACfile.FileSize();
    info.Duration = FFLACfile.Duration();
    info.MissingShare = FFLACfile.MissingShare();

    // The tag texts come from libFLAC; a file it refuses is still a usable track, only
    // without them.
    if (FFLACIn.Load(file))
        takeVorbisTags(FFLACIn.TagSet(), info);
}

void TrackReader::readWv(const FileReader& file, bool extModeInfo, TScanTrackInfo& info)
{
    if (!FWAVPackfile.Load(file) || !FWAVPackfile.IsValid())
        return;

    info.Valid = true;
    info.Codec = QStringLiteral("WAVPack");
    info.Mode = FWAVPackfile.ChannelModeText();
    if (extModeInfo)
        info.Mode += rateAndBits(FWAVPackfile.SampleRate(), FWAVPackfile.BitsPerSample());
    info.Bitrate = kbps(std::nearbyint(FWAVPackfile.Bitrate()));
    info.Encoder = FWAVPackfile.EncoderText();
    info.SampleRate = quint32(FWAVPackfile.SampleRate());
    info.FileSize = FWAVPackfile.FileSize();
    info.Duration = FWAVPackfile.Duration();
    info.MissingShare = FWAVPackfile.MissingShare();
    takeApeTags(FWAVPackfile.APETag(), info);
}

void TrackReader::readWma(const FileReader& file, bool extModeInfo, TScanTrackInfo& info)
{
    if (!FWMAfile.Load(file) || !FWMAfile.Valid())
        return;

    info.Valid = true;
    info.Codec = QStringLiteral("WMA");
    info.Mode = FWMAfile.ChannelModeText();
    if (extModeInfo)
        info.Mode += u'/' + QString::number(FWMAfile.SampleRate());
    info.Bitrate = kbps(FWMAfile.Bitrate());
    info.Encoder = QStringLiteral("Windows Media");
    info.SampleRate = quint32(FWMAfile.SampleRate());
    info.FileSize = FWMAfile.FileSize();
    info.Duration = FWMAfile.Duration();

    info.Track2 = QString::number(FWMAfile.Track());
    info.Title2 = FWMAfile.Title();
    info.Artist2 = FWMAfile.Artist();
    info.Album2 = FWMAfile.Album();
    info.Year2 = FWMAfile.Year();
    info.Comment2 = FWMAfile.Comment();
    info.Genre2 = FWMAfile.Genre();
}

void TrackReader::readWav(const FileReader& file, bool extModeInfo, TScanTrackInfo& info)
{
    if (!FWAVfile.Load(file) || !FWAVfile.Valid())
        return;

    info.Valid = true;
    info.Codec = QStringLiteral("WAV");
    info.Mode = FWAVfile.ChannelModeText();
    if (extModeInfo)
        info.Mode += rateAndBits(int(FWAVfile.SampleRate()), FWAVfile.BitsPerSample());
    info.Bitrate = kbps(std::nearbyint(FWAVfile.Bitrate()));
    info.BitrateType = QStringLiteral("CBR");
    info.Encoder = FWAVfile.FormatText();
    info.SampleRate = quint32(FWAVfile.SampleRate());
    info.FileSize = FWAVfile.FileSize();
    info.Duration = FWAVfile.Duration();
    info.MissingShare = FWAVfile.MissingShare();
}

} // namespace kelvaro
