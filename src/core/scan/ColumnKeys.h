#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

namespace kelvaro {

// The 31 columns of the album table in their default order. The enumerator value is the
// column's fixed place in the model; where a column is shown is the view's business, so
// code that writes a cell names the column, never a position.
enum class ColumnKey : int {
    Errors, Check, DiscId, Date, ArtistPath, AlbumPath, YearPath,
    Artist1, Album1, Year1, Genre1, Artist2, Album2, Year2, Genre2,
    Media, Bitrate, BitrType, BitrValue, Codec, Mode, Size, Time, Tracks,
    Comment1, Comment2, Uid, Url, Note, Path, Blank,
};

inline constexpr int ColumnCount = 31;

// The header text of a column, which is also its key ("ERRORS", "#", "ARTIST [PATH]", ...).
QString ColumnKeyText(ColumnKey key);
std::optional<ColumnKey> ColumnKeyFromText(const QString& text);

// All 31 keys in the default display order.
const QStringList& DefaultColumnOrder();

// A stored order is usable when "ERRORS" and "#" lead and every other key is present.
bool IsValidColumnOrder(const QStringList& order);

// The "Колонки" check boxes: each shows or hides a group of columns. Hidden columns keep their
// values; only the display changes.
struct ColumnVisibility {
    bool chb_v1 = true;
    bool chbGenre_1 = true;
    bool chbComment_1 = true;
    bool chb_v2 = true;
    bool chbGenre_2 = true;
    bool chbComment_2 = true;
    bool chbUrl_2 = true;
    bool chbFromPath = true;
    bool chbID = true;
    bool chbDate = true;
    bool chbNote = true;
    bool chbPath = true;
    bool chbMedia = true;
    bool chbBitrValue = true;
    bool chbCodec = true;
    bool chbSize = true;
    bool chbTracks = true;
    bool chbBitrate = false;
    bool chbBitrType = true;
    bool chbMode = true;
    bool chbTime = true;
    bool chbUID = true;
    bool chbBlank = true;

    bool operator==(const ColumnVisibility&) const = default;
};

bool IsColumnShown(ColumnKey key, const ColumnVisibility& visibility);

// Each column check box: its control name and the flag it sets.
struct ColumnBox {
    const char* objectName;
    bool ColumnVisibility::*flag;
};
std::span<const ColumnBox> ColumnBoxes();

// BITRATE shows type and value together, BITR. TYPE and BITR. VALUE show them apart, so the
// two displays exclude each other. Called after the user clicked one of the three boxes; the
// clicked box already holds its new state.
enum class BitrateBox { Bitrate, BitrType, BitrValue };
void ApplyBitrateInterlock(ColumnVisibility& visibility, BitrateBox clicked);

} // namespace kelvaro
