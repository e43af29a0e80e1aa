#pragma once

#include "names/MaskLanguage.h"

#include <QString>

#include <optional>

namespace kelvaro {

// The outcome of a name check. A mask that does not compile fits nothing, so the album gets its
// F or T, and error says which mask is broken and why.
struct MaskCheck
{
    bool ok = false;
    std::optional<MaskError> error;

    explicit operator bool() const { return ok; }
};

// How the file's extension must be written for a name to pass, as stored under the extension
// option ("Расширения треков").
enum class ExtensionCase : int {
    AsIs = 0,  // "Как есть": any extension passes
    Lower = 1, // "В нижнем регистре": "01 - Song.MP3" fails
    Upper = 2, // "В верхнем регистре"
};

// Whether the album folder's path fits the folder mask. The mask must begin right after some
// separator and need not reach the end of the path, and its "(.*)" may cross separators, so
// "%B - %Y - %A" passes "/music/Band - 1999 - Record/CD1" too. Empty path or mask: false.
MaskCheck CheckFolderName(const QString& path, const QString& mask);

// Whether a track or image file name (without folder) fits the mask followed by the name's own
// extension, written as extensionCase demands. leadZero makes "%N" take exactly two digits.
// Empty name or mask: false.
MaskCheck CheckFileName(const QString& name, const QString& mask, ExtensionCase extensionCase, bool leadZero);

// True for an empty text and for any text that contains a name ripping programs give tracks:
// "Track01", "track 5", "TRACK_12" (ASCII letters in any case, one or two digits) or
// "Дорожка" written exactly so.
bool IsDefaultTrackName(const QString& text);

} // namespace kelvaro
