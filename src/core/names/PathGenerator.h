#pragma once

#include "names/MaskLanguage.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kelvaro {

// What the generator derived from an album folder's path.
struct TGenInfoFromFolder
{
    QString MatchedPath; // the part of the path the chosen mask matched, from its start to the path's end
    QString Artist;      // "%B"
    QString Album;       // "%A", followed by " (" + "%F" + ")" when the mask has "%F"
    QString Year;        // "%Y" exactly as found: "1999", "'99", "' 99"
    QString Mask;        // automatic choice only: the list entry that gave a successful result
    bool Success = false; // Artist, Album and MatchedPath all non-empty; the year is not required
    // The first mask tried that did not compile; it counted as matching nothing.
    std::optional<MaskError> Error;
};

// The generator's list from the path mask combo box: for every mask M, "M\%F" (the album folder
// is a disc folder such as "CD1" below a folder named by M) and M itself, ordered longest first
// so that the longer, more telling masks are tried first. Empty items are left out.
QStringList BuildPathMaskList(const QStringList& masks);

// Artist, album and year of the album folder at path (no trailing separator; "/" or "\"). In
// automatic mode the entries of pathMaskList are tried in order, otherwise only mask; either way
// nothing is generated when the path, the list or mask is empty. The first mask that matches
// decides, even when it gives no artist: later masks are not tried.
TGenInfoFromFolder GenerateFromPath(const QString& path, const QStringList& pathMaskList, const QString& mask,
                                    bool automatic);

} // namespace kelvaro
