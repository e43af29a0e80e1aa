#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace kelvaro {

// The 21 columns of the export table in their default order. As in the album table, the
// enumerator is the column's fixed place in the model; the display order is the view's.
enum class ExportColumn : int {
    DiscId, Date, Artist, Album, Year, Genre, Media, Bitrate, BitrType, BitrValue, Codec, Mode,
    Size, Time, Tracks, Comment, Uid, Url, Note, Path, Blank,
};

inline constexpr int ExportColumnCount = 21;

// The header text of a column, which is also its key.
QString ExportColumnText(ExportColumn column);
std::optional<ExportColumn> ExportColumnFromText(const QString& text);

const QStringList& DefaultExportColumnOrder();

// A stored order is usable when it holds each of the 21 keys.
bool IsValidExportColumnOrder(const QStringList& order);

// The check boxes of the "Колонки" page. ARTIST, ALBUM and YEAR have none: they are always shown.
struct ExportColumnVisibility {
    bool chbID = true;
    bool chbDate = true;
    bool chbMedia = true;
    bool chbBitrate = true;
    bool chbBitrValue = true;
    bool chbBitrType = true;
    bool chbCodec = true;
    bool chbSize = true;
    bool chbTime = true;
    bool chbTracks = true;
    bool chbNote = true;
    bool chbPath = true;
    bool chbBlank = true;
    bool chbMode = true;
    bool chbGenre = true;
    bool chbComm = true;
    bool chbURL = true;
    bool chbUID = true;

    bool operator==(const ExportColumnVisibility&) const = default;
};

// Each check box: its control name and caption, its key in [GridExpColsVisible], the column it
// shows or hides, and its flag.
struct ExportColumnBox {
    const char* objectName;
    const char* caption;
    const char* settingsKey;
    ExportColumn column;
    bool ExportColumnVisibility::*flag;
};
std::span<const ExportColumnBox> ExportColumnBoxes();

bool IsExportColumnShown(ExportColumn column, const ExportColumnVisibility& visibility);

} // namespace kelvaro
