#pragma once

#include "io/Regex.h"

#include <QString>

#include <optional>

namespace kelvaro {

// A mask is plain text in which "%" and a capital letter stand for a field of the album or the
// track: "%B - %Y - %A" for a folder "Band - 1999 - Record", "%N - %T" for "01 - Intro.mp3".
// A mask is never interpreted here: it is turned into a regular expression, one conversion per
// use, and the engine does the matching.
//
//   placeholder  path (generator)                     folder check        name check
//   %B, %A       ([^\\]+?)                            (.*)                (.*)
//   %Y           (19\d\d|20\d\d|'0\d|'\d\d|' \d\d)    (19\d\d|2\d\d\d)    (\d\d\d\d)
//   %F           ([^\\]+?)                            -                   -
//   %N           -                                    -                   (0\d|\d\d), or (\d\d|\d)
//                                                                         without the lead zero
//   %T           -                                    -                   (.*)
//
// A placeholder a conversion does not replace, and "%" before any other character, stay literal
// text. The path and folder conversions take "%b" for "%B"; the name conversion knows only the
// capitals, so "%n - %t" as a track mask matches names that literally contain "%n - %t".
//
// Only the characters that would otherwise open groups, classes or counted repeats, and the
// backslash, are escaped (and "." in path masks). "*", "+", "?", "|", "^" and "$" keep their
// meaning, and in folder and name masks "." matches any character: users rely on that, and it is
// also how a mask can turn into a pattern that does not compile.

// Paths are matched with every "/" turned into "\": the patterns speak of path components
// separated by backslashes, so "/mnt/music/Band - 1999 - Record" is matched as
// "\mnt\music\Band - 1999 - Record". Positions in both texts agree.
QString BackslashPath(const QString& path);

// Path mask: escapes "\ . ( [ ] ) } {", then replaces %B, %F, %A and %Y in any letter case. Each
// placeholder becomes one group that never holds a backslash, so it lies inside one component.
QString PathMaskToRegex(const QString& mask);
// Folder mask: a backslash is put in front of the mask first, then "\ ( [ ] ) } {" are escaped
// and %B, %A and %Y replaced in any letter case.
QString FolderMaskToRegex(const QString& mask);
// Track or image mask: escapes "\ ( [ ] ) } {", then replaces %B, %A, %Y, %N and %T, capitals
// only. leadZero makes "%N" take exactly two digits.
QString NameMaskToRegex(const QString& mask, bool leadZero);

enum class MaskUse { Path, Folder, Name };

// Why a user's mask cannot be used: the mask as written, the engine's reason, and the position
// in the mask where the engine gave up (the mask's length when it gave up after the mask's end).
// The checks and the generator treat such a mask as matching nothing and hand this back, so the
// caller can tell the user which mask is broken and why.
struct MaskError
{
    QString mask;
    QString message;
    qsizetype offset = 0;
};

// The converted mask between head and tail, compiled in the program's usual mode (every
// quantifier lazy, "." across line breaks, letter case significant). When it does not compile,
// regex is invalid (it never matches) and error tells why.
struct MaskRegex
{
    Regex regex;
    std::optional<MaskError> error;
};
MaskRegex CompileMask(const QString& mask, MaskUse use, bool leadZero, const QString& head, const QString& tail);

// The same, compiled once per thread and kept for the next call with the same arguments: a scan
// checks every album and track against the same few masks. The reference stays good until the
// thread's next call of this function.
MaskRegex& CompiledMask(const QString& mask, MaskUse use, bool leadZero, const QString& head, const QString& tail);

} // namespace kelvaro
