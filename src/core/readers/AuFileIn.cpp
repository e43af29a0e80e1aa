/*
 * Opens a library-backed input at most once per file name, under one recursive lock. SetFileName
 * and Load close the previous file and clear its results, and the getters go through ensureOpen,
 * which runs tryRead on the first query after a name is set. A failed or throwing readFile leaves
 * the input closed with zeroed results.
 */
#include "readers/AuFileIn.h"

#include <cmath>

namespace kelvaro {

QString TAuFileIn::FileName() const
{
    return FFileName;
}

void TAuFileIn::SetFileName(const QString& fileName)
{
    std::lock_guard guard(FLock);
    closeQuietly();
    forgetResults();
    FFileName = fileName;
    FTried = false;
    FValid = false;
}

bool TAuFileIn::Load(const FileReader& file)
{
    std::lock_guard guard(FLock);
    closeQuietly();
    forgetResults();
    FFileName.clear();
    tryRead(file);
    return FValid;
}

void TAuFileIn::ensureOpen()
{
    std::lock_guard guard(FLock);
    // After Load the name is empty and FTried is set, so neither case reads again.
    if (FTried || FFileName.isEmpty())
        return;
    tryRead(FileReader(FFileName));
}

void TAuFileIn::tryRead(const FileReader& file)
{
    FTried = true;
    FOpened = true; // from here on there may be something to close
    bool usable = false;
    try {
        usable = file.isOpen() && readFile(file);
    } catch (...) {
        usable = false;
    }
    // A failed read keeps no half-filled values, so the getters then report 0.
    FValid = usable;
    if (!usable) {
        closeQuietly();
        forgetResults();
    }
}

void TAuFileIn::Close()
{
    std::lock_guard guard(FLock);
    closeQuietly();
}

void TAuFileIn::closeQuietly()
{
    if (!FOpened)
        return;
    FOpened = false;
    try {
        closeFile();
    } catch (...) {
        // Nothing is left to undo; the input counts as closed either way.
    }
}

void TAuFileIn::forgetResults()
{
    FChannels = 0;
    FBitsPerSample = 0;
    FSampleRate = 0;
    FBitrate = 0;
    FSize = 0;
}

bool TAuFileIn::IsValid()
{
    ensureOpen();
    return FValid;
}

int TAuFileIn::Channels()
{
    ensureOpen();
    return FChannels;
}

int TAuFileIn::BitsPerSample()
{
    ensureOpen();
    return FBitsPerSample;
}

int TAuFileIn::SampleRate()
{
    ensureOpen();
    return FSampleRate;
}

int TAuFileIn::Bitrate()
{
    ensureOpen();
    return FBitrate;
}

qint64 TAuFileIn::Size()
{
    ensureOpen();
    return FSize;
}

qint64 TAuFileIn::Duration()
{
    ensureOpen();
    if (FSize <= 0 || FSampleRate <= 0 || FChannels <= 0 || FBitsPerSample <= 0)
        return 0;
    // 44100 Hz × 2 channels × 16 bits / 8 is 176400 bytes per second, so an FSize of 17640000
    // gives 100.
    const double bytesPerSecond = double(FSampleRate) * FChannels * FBitsPerSample / 8.0;
    return qint64(std::nearbyint(double(FSize) / bytesPerSecond));
}

} // namespace kelvaro
