/*
 * Maps export columns to their header texts and back, gives the default column order and checks a
 * stored one. It also lists the option boxes that show or hide columns. Each box points through a
 * member pointer at its flag in ExportColumnVisibility, and IsExportColumnShown follows that
 * pointer.
 */
#include "export/ExportColumns.h"

#include <array>

namespace kelvaro {

namespace {

// Indexed by the numeric value of ExportColumn, so the order of the texts must follow the order of
// the enum.
constexpr std::array<const char*, ExportColumnCount> columnTexts = {
    "DISC ID", "DATE", "ARTIST", "ALBUM", "YEAR", "GENRE", "MEDIA", "BITRATE", "BITR. TYPE", "BITR. VALUE",
    "CODEC", "MODE", "SIZE", "TIME", "TRACKS", "COMMENT", "UID", "URL", "NOTE", "PATH", "***",
};

using V = ExportColumnVisibility;
using C = ExportColumn;

// In the order of [GridExpColsVisible].
constexpr std::array<ExportColumnBox, 18> boxes = {{
    {"chbID", "DISC ID", "ID", C::DiscId, &V::chbID},
    {"chbDate", "DATE", "Date", C::Date, &V::chbDate},
    {"chbMedia", "MEDIA", "Media", C::Media, &V::chbMedia},
    {"chbBitrate", "BITRATE", "Bitrate", C::Bitrate, &V::chbBitrate},
    {"chbBitrValue", "BITR. VALUE", "BitrValue", C::BitrValue, &V::chbBitrValue},
    {"chbBitrType", "BITR. TYPE", "BitrType", C::BitrType, &V::chbBitrType},
    {"chbCodec", "CODEC", "Codec", C::Codec, &V::chbCodec},
    {"chbSize", "SIZE", "Size", C::Size, &V::chbSize},
    {"chbTime", "TIME", "Time", C::Time, &V::chbTime},
    {"chbTracks", "TRACKS", "Tracks", C::Tracks, &V::chbTracks},
    {"chbNote", "NOTE", "Note", C::Note, &V::chbNote},
    {"chbPath", "PATH", "Path", C::Path, &V::chbPath},
    {"chbBlank", "***", "Blank", C::Blank, &V::chbBlank},
    {"chbMode", "MODE", "Mode", C::Mode, &V::chbMode},
    {"chbGenre", "GENRE", "Genre", C::Genre, &V::chbGenre},
    {"chbComm", "COMMENT", "Comment", C::Comment, &V::chbComm},
    {"chbURL", "URL", "URL", C::Url, &V::chbURL},
    {"chbUID", "UID#", "UID", C::Uid, &V::chbUID},
}};

} // namespace

QString ExportColumnText(ExportColumn column)
{
    return QString::fromLatin1(columnTexts[static_cast<size_t>(column)]);
}

std::optional<ExportColumn> ExportColumnFromText(const QString& text)
{
    // A linear search with an exact, case-sensitive match; an unknown text gives nullopt.
    for (int c = 0; c < ExportColumnCount; ++c) {
        if (text == QLatin1String(columnTexts[static_cast<size_t>(c)]))
            return static_cast<ExportColumn>(c);
    }
    return std::nullopt;
}

const QStringList& DefaultExportColumnOrder()
{
    // Built once on the first call and shared by every later caller.
    static const QStringList order = [] {
        QStringList keys;
        for (const char* text : columnTexts)
            keys.append(QString::fromLatin1(text));
        return keys;
    }();
    return order;
}

bool IsValidExportColumnOrder(const QStringList& order)
{
    // An order is valid when it holds every default text; extra or repeated entries do not make it
    // invalid.
    for (const QString& key : DefaultExportColumnOrder()) {
        if (!order.contains(key))
            return false;
    }
    return true;
}

std::span<const ExportColumnBox> ExportColumnBoxes()
{
    return boxes;
}

bool IsExportColumnShown(ExportColumn column, const ExportColumnVisibility& visibility)
{
    for (const ExportColumnBox& box : boxes) {
        if (box.column == column)
            return visibility.*box.flag;
    }
    // Columns without a box, such as artist, album and year, are always shown.
    return true;
}

} // namespace kelvaro
