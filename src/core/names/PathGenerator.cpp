#include "names/PathGenerator.h"

#include "names/MaskList.h"

namespace kelvaro {

namespace {

// The mask stands for the last components of the path: a file inside the folder is appended to
// the path, and the pattern must reach it. The dot is left unescaped; it matches itself anyway.
const QString TrackFile = QStringLiteral("\\Track.ext");
const QString TrackFilePattern = QStringLiteral("\\\\Track.ext");

// The capture group of each placeholder is its place among the mask's "%" tokens: every "%" and
// the character after it, whatever that is. A token the path conversion leaves literal ("%N",
// "%T", "% ") forms no group yet still counts, so the placeholders after it read one group
// further on, and a group past the pattern's last reads as empty. Masks are written for this.
QStringList maskTokens(const QString& mask)
{
    QStringList tokens;
    for (qsizetype at = mask.indexOf(u'%'); at >= 0; at = mask.indexOf(u'%', at + 2))
        tokens.append(mask.mid(at, 2));
    return tokens;
}

// Group number of the placeholder (1 for the first token), 0 when the mask does not have it.
int groupOf(const QStringList& tokens, QStringView placeholder)
{
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].compare(placeholder, Qt::CaseInsensitive) == 0)
            return int(i + 1);
    }
    return 0;
}

} // namespace

QStringList BuildPathMaskList(const QStringList& masks)
{
    QStringList list;
    for (const QString& mask : masks) {
        if (mask.isEmpty())
            continue;
        list.append(mask + QStringLiteral("\\%F"));
        list.append(mask);
    }
    SortByLengthDesc(list);
    return list;
}

TGenInfoFromFolder GenerateFromPath(const QString& path, const QStringList& pathMaskList, const QString& mask,
                                    bool automatic)
{
    TGenInfoFromFolder result;
    if (path.isEmpty() || pathMaskList.isEmpty() || mask.isEmpty())
        return result;

    const QString subject = BackslashPath(path) + TrackFile;
    const QStringList candidates = automatic ? pathMaskList : QStringList {mask};
    for (const QString& candidate : candidates) {
        MaskRegex& compiled = CompiledMask(candidate, MaskUse::Path, false, {}, TrackFilePattern);
        if (compiled.error && !result.Error)
            result.Error = compiled.error;
        Regex& regex = compiled.regex;
        if (!regex.exec(subject))
            continue;

        // A mask with "|" can match inside the appended file name; nothing of the path then.
        const qsizetype start = regex.matchStart();
        const qsizetype length = qMin(regex.matchLength(), path.size() - start);
        result.MatchedPath = length > 0 ? path.mid(start, length) : QString();

        const QStringList tokens = maskTokens(candidate);
        const auto placeholderText = [&](int group) { return group > 0 ? regex.groupText(group) : QString(); };
        result.Artist = placeholderText(groupOf(tokens, u"%B"));
        result.Year = placeholderText(groupOf(tokens, u"%Y"));
        result.Album = placeholderText(groupOf(tokens, u"%A"));
        if (const int disc = groupOf(tokens, u"%F"))
            result.Album += QStringLiteral(" (") + regex.groupText(disc) + u')';

        result.Success = !result.Artist.isEmpty() && !result.Album.isEmpty() && !result.MatchedPath.isEmpty();
        if (automatic && result.Success)
            result.Mask = candidate;
        return result;
    }
    return result;
}

} // namespace kelvaro
