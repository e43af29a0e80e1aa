#pragma once

#include "io/FileReader.h"
#include "readers/FLACIn.h"
#include "readers/FLACfile.h"
#include "readers/MP3In.h"
#include "readers/MPEGaudio.h"
#include "readers/MPEGplus.h"
#include "readers/Monkey.h"
#include "readers/VorbisIn.h"
#include "readers/WAVPackfile.h"
#include "readers/WAVfile.h"
#include "readers/WMAfile.h"
#include "scan/TrackInfo.h"

#include <QString>

namespace kelvaro {

// The per-file step of the album analysis: picks the reader by the file's extension and fills
// a TScanTrackInfo from it. Holds one instance of each reader, made once and reused for every
// file (the readers reset themselves on every load).
class TrackReader {
public:
    TrackReader() = default;
    TrackReader(const TrackReader&) = delete;
    TrackReader& operator=(const TrackReader&) = delete;

    // Starts `info` empty, then fills what the file's reader gives; Valid tells whether the
    // file is a usable track. Returns false, with `info` empty, when there is no file at
    // `path`: such a file is skipped altogether. An extension without a reader leaves the
    // record empty but for the file name.
    // `extModeInfo` adds the sample rate to the mode ("Joint Stereo/44100").
    // The file is opened by its whole path: looking up the few folders above it costs less than
    // opening and closing its folder for an album's few tracks.
    bool ReadTrack(const QString& path, bool extModeInfo, TScanTrackInfo& info);
    // The same for a file already open (or held in memory), read under `fileName`, whose
    // extension picks the reader.
    void ReadTrack(const FileReader& file, const QString& fileName, bool extModeInfo, TScanTrackInfo& info);

private:
    // One reading function per extension; the table in the .cpp maps extensions to them. Every
    // reader of the track reads through the one open file.
    void readMp3(const FileReader& file, bool extModeInfo, TScanTrackInfo& info);
    void readOgg(const FileReader& file, bool extModeInfo, TScanTrackInfo& info);
    void readApe(const FileReader& file, bool extModeInfo, TScanTrackInfo& info);
    void readMpc(const FileReader& file, bool extModeInfo, TScanTrackInfo& info);
    void readFlac(const FileReader& file, bool extModeInfo, TScanTrackInfo& info);
    void readWv(const FileReader& file, bool extModeInfo, TScanTrackInfo& info);
    void readWma(const FileReader& file, bool extModeInfo, TScanTrackInfo& info);
    void readWav(const FileReader& file, bool extModeInfo, TScanTrackInfo& info);

    using ReadFunction = void (TrackReader::*)(const FileReader&, bool, TScanTrackInfo&);
    struct Branch {
        QLatin1StringView extension; // lower case, dot included
        ReadFunction read;
        // How much of the file's tail the first read at its end brings (see FileReader).
        qint64 firstTailSize;
    };
    static const Branch Branches[];
    // The branch for a file name's extension; nullptr when no reader takes it.
    static const Branch* branchOf(const QString& fileName);
    void read(const Branch* branch, const FileReader& file, const QString& fileName, bool extModeInfo,
              TScanTrackInfo& info);

    TMPEGaudio FMPEGaudio;
    TMP3In FMP3In;
    TVorbisIn FVorbisIn;
    TMonkey FMonkey;
    TMPEGplus FMPEGplus;
    TFLACfile FFLACfile;
    TFLACIn FFLACIn;
    TWAVPackfile FWAVPackfile;
    TWMAfile FWMAfile;
    TWAVfile FWAVfile;
};

} // namespace kelvaro
