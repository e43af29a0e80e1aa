/*
 * Holds the fixed list of eight audio masks, tests file names against it by extension, and gives a
 * name's extension.
 */
#include "scan/AudioMasks.h"

#include "names/TextCase.h"

namespace kelvaro {

AudioMasks::AudioMasks()
    : m_masks{QStringLiteral("*.mp3"), QStringLiteral("*.ogg"), QStringLiteral("*.ape"), QStringLiteral("*.mpc"),
              QStringLiteral("*.flac"), QStringLiteral("*.wav"), QStringLiteral("*.wv"), QStringLiteral("*.wma")}
{
    m_masks.sort(Qt::CaseInsensitive);
}

bool AudioMasks::matches(const QString& fileName) const
{
    // Asked for every entry of every folder: compared in place, without building "*.ext".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    // The slice keeps the dot, so the mask "*.flac" without its star, ".flac", is compared with
    // ".FLAC" taken from "a.FLAC".
    const QStringView extension = QStringView(fileName).sliced(dot);
    for (const QString& m : m_masks) {
        // A mask that does not start with a star never matches.
        if (m.startsWith(u'*') && EqualCaseless(QStringView(m).sliced(1), extension))
            return true;
    }
    return false;
}

QStringView FileExtension(QStringView fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QStringView() : fileName.sliced(dot);
}

} // namespace kelvaro
