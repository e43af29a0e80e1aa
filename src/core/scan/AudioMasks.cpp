#include "scan/AudioMasks.h"

namespace kelvaro {

AudioMasks::AudioMasks()
    : m_masks{QStringLiteral("*.mp3"), QStringLiteral("*.ogg"), QStringLiteral("*.ape"), QStringLiteral("*.mpc"),
              QStringLiteral("*.flac"), QStringLiteral("*.wav"), QStringLiteral("*.wv"), QStringLiteral("*.wma")}
{
    m_masks.sort(Qt::CaseInsensitive);
}

bool AudioMasks::matches(const QString& fileName) const
{
    const QString extension = FileExtension(fileName);
    if (extension.isEmpty())
        return false;
    const QString mask = u'*' + extension;
    for (const QString& m : m_masks) {
        if (QString::compare(m, mask, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString FileExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot);
}

} // namespace kelvaro
