// A small TagLib scanner, the yardstick for kelvaro-cli: over the same walk, every audio file's
// tag texts and stream properties as a tag library reads them.
#include "AudioWalk.h"

#include <QCoreApplication>
#include <QFile>

#include <taglib/fileref.h>
#include <taglib/tag.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    quint64 checksum = 0;
    kelvaro::bench::timeWalk("taglib", QCoreApplication::arguments().mid(1), [&](const QString& path) {
        const TagLib::FileRef file(QFile::encodeName(path).constData(), true, TagLib::AudioProperties::Average);
        if (file.isNull())
            return false;
        if (const TagLib::Tag* tag = file.tag()) {
            checksum += tag->title().size() + tag->artist().size() + tag->album().size() + tag->genre().size()
                + tag->comment().size() + tag->year() + tag->track();
        }
        if (const TagLib::AudioProperties* audio = file.audioProperties())
            checksum += audio->bitrate() + audio->sampleRate() + audio->channels() + audio->lengthInMilliseconds();
        return true;
    });
    return checksum == 1 ? 1 : 0; // keeps the reads from being optimised away
}
