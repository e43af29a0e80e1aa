/*
 * Maps each column key to its header text by indexing one static table, and maps text back to a
 * key by a linear search over that table. Builds the default column order, checks a saved order,
 * and decides from the visibility boxes which columns are shown. It also keeps the three bitrate
 * boxes consistent with each other.
 */
#include "scan/ColumnKeys.h"

namespace kelvaro {

namespace {

const std::array<QString, ColumnCount>& keyTexts()
{
    // The entries must follow the order of ColumnKey's enumerators, because a key becomes an index
    // with static_cast. The function-local static is built once, on the first call.
    static const std::array<QString, ColumnCount> texts = {
        QStringLiteral("ERRORS"), QStringLiteral("#"), QStringLiteral("DISC ID"), QStringLiteral("DATE"),
        QStringLiteral("ARTIST [PATH]"), QStringLiteral("ALBUM [PATH]"), QStringLiteral("YEAR [PATH]"),
        QStringLiteral("ARTIST_1/CUE"), QStringLiteral("ALBUM_1/CUE"), QStringLiteral("YEAR_1/CUE"),
        QStringLiteral("GENRE_1/CUE"), QStringLiteral("ARTIST_2++"), QStringLiteral("ALBUM_2++"),
        QStringLiteral("YEAR_2++"), QStringLiteral("GENRE_2++"), QStringLiteral("MEDIA"),
        QStringLiteral("BITRATE"), QStringLiteral("BITR. TYPE"), QStringLiteral("BITR. VALUE"),
        QStringLiteral("CODEC"), QStringLiteral("MODE"), QStringLiteral("SIZE"), QStringLiteral("TIME"),
        QStringLiteral("TRACKS"), QStringLiteral("COMMENT_1/CUE"), QStringLiteral("COMMENT_2++"),
        QStringLiteral("UID"), QStringLiteral("URL"), QStringLiteral("NOTE"), QStringLiteral("PATH"),
        QStringLiteral("***"),
    };
    return texts;
}

} // namespace

QString ColumnKeyText(ColumnKey key)
{
    return keyTexts()[static_cast<int>(key)];
}

std::optional<ColumnKey> ColumnKeyFromText(const QString& text)
{
    const auto& texts = keyTexts();
    for (int i = 0; i < ColumnCount; ++i) {
        // The match is exact and case-sensitive, so "errors" gives nothing.
        if (texts[i] == text)
            return static_cast<ColumnKey>(i);
    }
    return std::nullopt;
}

const QStringList& DefaultColumnOrder()
{
    // The table is copied once, so the default order is the enum's order.
    static const QStringList order(keyTexts().begin(), keyTexts().end());
    return order;
}

bool IsValidColumnOrder(const QStringList& order)
{
    // ERRORS and # must come first and second; the other keys may come in any order.
    if (order.size() < 2 || order[0] != ColumnKeyText(ColumnKey::Errors) || order[1] != ColumnKeyText(ColumnKey::Check))
        return false;
    // Only presence is checked from index 2 on, so a list with extra names or a repeated key
    // passes as long as every key appears.
    for (int i = 2; i < ColumnCount; ++i) {
        if (!order.contains(keyTexts()[i]))
            return false;
    }
    return true;
}

bool IsColumnShown(ColumnKey key, const ColumnVisibility& v)
{
    switch (key) {
    case ColumnKey::Errors:
    // These two have no box and are always shown.
    case ColumnKey::Check: return true;
    case ColumnKey::DiscId: return v.chbID;
    case ColumnKey::Date: return v.chbDate;
    // One box can govern several columns: chbFromPath shows all three path columns.
    case ColumnKey::ArtistPath:
    case ColumnKey::AlbumPath:
    case ColumnKey::YearPath: return v.chbFromPath;
    case ColumnKey::Artist1:
    case ColumnKey::Album1:
    case ColumnKey::Year1: return v.chb_v1;
    case ColumnKey::Genre1: return v.chbGenre_1;
    case ColumnKey::Artist2:
    case ColumnKey::Album2:
    case ColumnKey::Year2: return v.chb_v2;
    case ColumnKey::Genre2: return v.chbGenre_2;
    case ColumnKey::Media: return v.chbMedia;
    case ColumnKey::Bitrate: return v.chbBitrate;
    case ColumnKey::BitrType: return v.chbBitrType;
    case ColumnKey::BitrValue: return v.chbBitrValue;
    case ColumnKey::Codec: return v.chbCodec;
    case ColumnKey::Mode: return v.chbMode;
    case ColumnKey::Size: return v.chbSize;
    case ColumnKey::Time: return v.chbTime;
    case ColumnKey::Tracks: return v.chbTracks;
    case ColumnKey::Comment1: return v.chbComment_1;
    case ColumnKey::Comment2: return v.chbComment_2;
    case ColumnKey::Uid: return v.chbUID;
    case ColumnKey::Url: return v.chbUrl_2;
    case ColumnKey::Note: return v.chbNote;
    case ColumnKey::Path: return v.chbPath;
    case ColumnKey::Blank: return v.chbBlank;
    }
    // This is reached only for a value outside the enumerators, and such a column is shown.
    return true;
}

std::span<const ColumnBox> ColumnBoxes()
{
    // Each box's name is paired with the field it sets. ERRORS and # have no entry, and the order
    // here differs from the column order.
    static const ColumnBox boxes[] = {
        {"chb_v1", &ColumnVisibility::chb_v1},
        {"chbGenre_1", &ColumnVisibility::chbGenre_1},
        {"chbComment_1", &ColumnVisibility::chbComment_1},
        {"chb_v2", &ColumnVisibility::chb_v2},
        {"chbGenre_2", &ColumnVisibility::chbGenre_2},
        {"chbComment_2", &ColumnVisibility::chbComment_2},
        {"chbUrl_2", &ColumnVisibility::chbUrl_2},
        {"chbFromPath", &ColumnVisibility::chbFromPath},
        {"chbID", &ColumnVisibility::chbID},
        {"chbDate", &ColumnVisibility::chbDate},
        {"chbMedia", &ColumnVisibility::chbMedia},
        {"chbBitrate", &ColumnVisibility::chbBitrate},
        {"chbBitrValue", &ColumnVisibility::chbBitrValue},
        {"chbBitrType", &ColumnVisibility::chbBitrType},
        {"chbCodec", &ColumnVisibility::chbCodec},
        {"chbSize", &ColumnVisibility::chbSize},
        {"chbTime", &ColumnVisibility::chbTime},
        {"chbTracks", &ColumnVisibility::chbTracks},
        {"chbNote", &ColumnVisibility::chbNote},
        {"chbPath", &ColumnVisibility::chbPath},
        {"chbBlank", &ColumnVisibility::chbBlank},
        {"chbMode", &ColumnVisibility::chbMode},
        {"chbUID", &ColumnVisibility::chbUID},
    };
    return boxes;
}

void ApplyBitrateInterlock(ColumnVisibility& v, BitrateBox clicked)
{
    // The value and type boxes are switched together and exclude the combined BITRATE box. With
    // chbBitrate on, ticking chbBitrValue clears chbBitrate and sets chbBitrType. Clearing either
    // box of the pair clears the other one and leaves chbBitrate as it was.
    switch (clicked) {
    case BitrateBox::BitrValue:
        if (v.chbBitrValue)
            v.chbBitrate = false;
        v.chbBitrType = v.chbBitrValue;
        break;
    case BitrateBox::BitrType:
        if (v.chbBitrType)
            v.chbBitrate = false;
        v.chbBitrValue = v.chbBitrType;
        break;
    case BitrateBox::Bitrate:
        // Ticking BITRATE clears both parts; unticking it changes nothing else.
        if (v.chbBitrate) {
            v.chbBitrValue = false;
            v.chbBitrType = false;
        }
        break;
    }
}

} // namespace kelvaro
