#pragma once

#include <QString>

namespace kelvaro {

// What is read from one audio file for the album analysis. Texts are Unicode: 8-bit tag texts
// arrive converted from the ANSI code page. A file that is not a usable track has Valid false
// and, since every file starts from an empty record, empty texts and zeros wherever its reader
// gave nothing.
struct TScanTrackInfo {
    bool Valid = false;
    quint32 SampleRate = 0;  // Hz (96 and 192 kHz files exist, so wider than the 16 bits of old)
    quint16 Bitrate = 0;     // kbit/s
    qint64 FileSize = 0;     // bytes
    double Duration = 0;     // seconds
    // The share (0 to 1) of the audio the file states it holds but lacks at its end: a copy
    // cut short. 0 for whole files and for formats that state no length.
    double MissingShare = 0;
    QString FileName;        // without its folder
    QString Codec;           // format family: "MP3", "OGG", "APE", "MPC", "FLAC", "WAVPack", "WMA", "WAV"
    QString Mode;            // channel mode, with the option followed by "/" and the sample rate
    QString BitrateType;     // "VBR", "CBR", "Nominal", a compression text or empty
    QString Encoder;         // encoder, version or format text of the reader

    // The v1 group (the "_1/CUE" columns).
    int Track1 = 0;          // 0 when none
    QString Title1;
    QString Artist1;
    QString Album1;
    QString Year1;
    QString Comment1;
    QString Genre1;

    // The v2 group (the "_2++" columns).
    QString Track2;          // as written in the tag
    QString Title2;
    QString Artist2;
    QString Album2;
    QString Year2;
    QString Comment2;
    QString Url2;
    QString Genre2;

    bool operator==(const TScanTrackInfo&) const = default;
};

} // namespace kelvaro
