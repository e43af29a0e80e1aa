#pragma once

#include "io/FileReader.h"
#include "readers/TagSets.h"

#include <QString>

#include <mutex>

namespace kelvaro {

// The base of the file inputs that leave the format to an outside library. Unlike the own
// readers they open lazily: setting a file name only forgets the previous file, and the first
// query opens the new one through openFile(). Whatever goes wrong while opening (a missing
// file, a library that refuses the file or throws) is caught here; the input then reports
// itself invalid, holds no values of that file and is closed again. The attempt is made once
// per file name, so a file that fails is not reopened by every getter.
class TAuFileIn {
public:
    TAuFileIn() = default;
    virtual ~TAuFileIn() = default;
    TAuFileIn(const TAuFileIn&) = delete;
    TAuFileIn& operator=(const TAuFileIn&) = delete;

    QString FileName() const;
    // Closes any open file and forgets its results, even when the name is the same.
    void SetFileName(const QString& fileName);
    // Forgets any earlier file and reads this one at once, through a reader that the other
    // readers of the track share; the getters then answer without opening anything. Returns
    // IsValid().
    bool Load(const FileReader& file);

    // These open the file first when a name is set and it has not been tried yet.
    bool IsValid();
    int Channels();
    int BitsPerSample();
    int SampleRate();
    // In the unit the format gives; for Vorbis the nominal bitrate in bit/s.
    int Bitrate();
    // The size of the decoded PCM in bytes, not the size of the file.
    qint64 Size();
    // Whole seconds of PCM: Size / (SampleRate × Channels × BitsPerSample / 8), rounded to
    // the nearest (ties to even); 0 when one of these is 0.
    qint64 Duration();

    // Closes an open file and keeps the results. A derived input calls it from its destructor,
    // because closeFile() can no longer be reached from this one.
    void Close();

protected:
    // Reads an open file and fills the fields below (and the tag set). Returns whether the file
    // is usable; it may also throw, which counts as false. Called with the lock held.
    virtual bool readFile(const FileReader& file) = 0;
    // Releases whatever readFile() acquired, also after a read that failed half-way, so it
    // must cope with partly opened state.
    virtual void closeFile() = 0;
    // Sets every result back to its empty value; a derived input that adds results extends it.
    virtual void forgetResults();

    // Opens on first use; every query of a derived input goes through it.
    void ensureOpen();

    int FChannels = 0;
    int FBitsPerSample = 0;
    int FSampleRate = 0;
    int FBitrate = 0;
    qint64 FSize = 0;

private:
    void closeQuietly();
    // One attempt at `file`, whose outcome the getters report from then on.
    void tryRead(const FileReader& file);

    // Recursive so that a readFile() that calls a getter does not lock itself out; FTried
    // stops that call from opening again.
    std::recursive_mutex FLock;
    QString FFileName;
    bool FTried = false;
    bool FOpened = false;
    bool FValid = false;
};

// A library-backed input with its tag set (TVorbisTags for Vorbis and FLAC comments,
// TId3v2Tags for the v2 texts of MP3 files).
template <typename Tags>
class TTaggedFileIn : public TAuFileIn {
public:
    const Tags& TagSet()
    {
        ensureOpen();
        return FTags;
    }

protected:
    void forgetResults() override
    {
        TAuFileIn::forgetResults();
        FTags.Clear();
    }

    Tags FTags;
};

} // namespace kelvaro
