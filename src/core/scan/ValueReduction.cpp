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
    // Asked for every track, so compared unit by unit instead of upper-casing a copy. That is the
    // same test: no text of another length upper-cases to one of the three, and the characters
    // that grow when upper-cased (to letters none of them has) keep themselves one by one.
    const auto upperEquals = [&genre](QStringView upper) {
        if (genre.size() != upper.size())
            return false;
        for (qsizetype i = 0; i < upper.size(); ++i) {
            if (QChar::toUpper(genre[i].unicode()) != upper[i].unicode())
                return false;
        }
        return true;
    };
    return upperEquals(u"OTHER") || upperEquals(u"UNKNOWN") || upperEquals(u"НЕИЗВЕСТНО");
}

} // namespace kelvaro
