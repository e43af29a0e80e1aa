#include "scan/ValueReduction.h"

namespace kelvaro {

QString MarkerText(MixMarker marker)
{
    switch (marker) {
    case MixMarker::VariousArtists: return VariousArtistsText;
    case MixMarker::VariousAlbum: return VariousAlbumText;
    case MixMarker::Mix: break;
    }
    return MixText;
}

QString ReduceValues(const SortedTextList& values, MixMarker marker)
{
    if (values.isEmpty())
        return {};
    if (values.size() == 1)
        return values.at(0);
    return MarkerText(marker);
}

QString ReduceEncoders(const SortedTextList& encoders)
{
    if (encoders.size() <= 1)
        return ReduceValues(encoders, MixMarker::Mix);
    if (encoders.size() == 2) {
        const QString& a = encoders.at(0);
        const QString& b = encoders.at(1);
        const QLatin1String lame("LAME");
        if (a.contains(lame, Qt::CaseInsensitive) && b.contains(lame, Qt::CaseInsensitive) && a.size() != b.size())
            return a.size() > b.size() ? a : b;
    }
    return MixText;
}

QString CodecPrefix(const QString& media)
{
    static const struct {
        const char* media;
        const char* prefix;
    } prefixes[] = {
        {"OGG", "OggVorbis "}, {"APE", "Monkey's Audio "}, {"MPC", "MusePack "}, {"FLAC", "FLAC "},
        {"WAVPack", "WavPack "}, {"WAV", "WAV "},         {"WMA", "WMA "},
    };
    for (const auto& p : prefixes) {
        if (media == QLatin1String(p.media))
            return QString::fromLatin1(p.prefix);
    }
    return {};
}

bool IsLosslessCodec(const QString& codec)
{
    return codec == QLatin1String("FLAC") || codec == QLatin1String("APE") || codec == QLatin1String("WAVPack") ||
           codec == QLatin1String("WAV");
}

bool IsPlaceholderGenre(const QString& genre)
{
    // Asked for every track. No text of another length upper-cases to one of the three (the
    // characters that grow when upper-cased make letters none of them has).
    if (genre.size() != 5 && genre.size() != 7 && genre.size() != 10)
        return false;
    const QString upper = genre.toUpper();
    return upper == QLatin1String("OTHER") || upper == QLatin1String("UNKNOWN") || upper == QStringLiteral("НЕИЗВЕСТНО");
}

} // namespace kelvaro
