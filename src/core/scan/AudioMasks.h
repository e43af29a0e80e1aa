#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro {

// The audio file masks "*.mp3", "*.ogg", ...: a file is audio when "*" followed by its extension
// (from the last dot, dot included) equals a mask in any letter case. "TRACK.MP3" is audio, a
// file named "mp3" is not.
class AudioMasks {
public:
    AudioMasks();

    bool isEmpty() const { return m_masks.isEmpty(); }
    const QStringList& masks() const { return m_masks; }
    bool matches(const QString& fileName) const;

private:
    QStringList m_masks;
};

// The extension of a file name from its last dot, dot included; empty without a dot.
QStringView FileExtension(QStringView fileName);

} // namespace kelvaro
