#include "scan/TrackReader.h"

#include "io/AnsiCodec.h"
#include "scan/AudioMasks.h"

#include <QFileInfo>

namespace kelvaro {

const TrackReader::Branch TrackReader::Branches[] = {
    {u".mp3", &TrackReader::readMp3},
};

bool TrackReader::ReadTrack(const QString& path, bool extModeInfo, TScanTrackInfo& info)
{
    info = {};
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    info.FileName = file.fileName();
    const QString ext = FileExtension(info.FileName).toLower();
    for (const Branch& branch : Branches) {
        if (ext == branch.extension) {
            (this->*branch.read)(path, extModeInfo, info);
            break;
        }
    }
    return true;
}

void TrackReader::readMp3(const QString& path, bool extModeInfo, TScanTrackInfo& info)
{
    if (!FMPEGaudio.Load(path) || !FMPEGaudio.IsValid())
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
    FMP3In.SetFileName(path);
    if (!FMP3In.IsValid())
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

} // namespace kelvaro
