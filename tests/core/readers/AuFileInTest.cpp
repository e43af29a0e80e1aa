/*
 * Checks the lazy open of TTaggedFileIn through FakeFileIn, a subclass that sets stream values and
 * a tag in readFile and counts its readFile and closeFile calls. SetFileName only stores the name,
 * the first getter or IsValid runs readFile, and a failure (false or any exception) ends in
 * closeFile with every value zero and the tags empty. A new name closes the old file and starts
 * over, even when it is the same name, while Load reads the given FileReader at once. The tests
 * also check Duration's rounding and how the tag sets match names.
 */
#include "readers/AuFileIn.h"

#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kelvaro {
namespace {

// Stands in for a library: it fills what it was told to, names the album after the file, and
// then succeeds, refuses or throws. It counts what it holds so the tests see leaks.
class FakeFileIn : public TTaggedFileIn<TVorbisTags> {
public:
    enum class Outcome { Usable, Refused, ThrowsStd, ThrowsOther };

    // Calls Close from the derived destructor, where a virtual call can still reach this class's
    // overrides.
    ~FakeFileIn() override { Close(); }

    // Decides how readFile ends after it has filled every value.
    Outcome outcome = Outcome::Usable;
    int channels = 2;
    int sampleRate = 44100;
    int bits = 16;
    qint64 size = 176400;
    // opens, closes and holding let a test see whether every read was matched by a release.
    int opens = 0;
    int closes = 0;
    bool holding = false;

protected:
    // All values and the ALBUM tag are set before the outcome is chosen, so the failure tests
    // prove the base class clears them.
    bool readFile(const FileReader&) override
    {
        ++opens;
        holding = true;
        FChannels = channels;
        FSampleRate = sampleRate;
        FBitsPerSample = bits;
        FBitrate = 128000;
        FSize = size;
        FTags.SetValue(u"ALBUM", FileName());
        switch (outcome) {
        case Outcome::Refused:
            return false;
        case Outcome::ThrowsStd:
            throw std::runtime_error("library refused the stream");
        case Outcome::ThrowsOther:
            // Throws something that is not a std::exception, to cover that path of the base class
            // as well.
            throw 42;
        case Outcome::Usable:
            break;
        }
        return true;
    }

    void closeFile() override
    {
        ++closes;
        holding = false;
    }
};

// An input opens its file by name, so the names the tests give must exist.
QString existing(const char* name)
{
    // One static directory serves every call, so the same name always gives the same path. The
    // test at 181 relies on this when it compares the album with a second call.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    test::writeFile(path, "bytes");
    return path;
}

TEST(AuFileIn, OpensOnTheFirstQueryAndOnlyOnce)
{
    FakeFileIn in;
    EXPECT_FALSE(in.IsValid()); // no file name yet
    in.SetFileName(existing("a.ogg"));
    // Setting the name alone reads nothing.
    EXPECT_EQ(in.opens, 0);

    EXPECT_EQ(in.Channels(), 2);
    EXPECT_TRUE(in.IsValid());
    EXPECT_EQ(in.SampleRate(), 44100);
    EXPECT_EQ(in.BitsPerSample(), 16);
    EXPECT_EQ(in.Bitrate(), 128000);
    EXPECT_EQ(in.TagSet().Album(), existing("a.ogg"));
    EXPECT_EQ(in.opens, 1);
    EXPECT_TRUE(in.holding);
}

TEST(AuFileIn, AFailedOpenIsInvalidClosedAndLeavesNoValues)
{
    for (const auto outcome : {FakeFileIn::Outcome::Refused, FakeFileIn::Outcome::ThrowsStd,
                               FakeFileIn::Outcome::ThrowsOther}) {
        SCOPED_TRACE(int(outcome));
        FakeFileIn in;
        in.outcome = outcome;
        in.SetFileName(existing("broken.ogg"));

        EXPECT_FALSE(in.IsValid());
        EXPECT_FALSE(in.holding);
        // Exactly one close follows the failed read, whichever way it failed.
        EXPECT_EQ(in.closes, 1);
        EXPECT_EQ(in.Channels(), 0);
        EXPECT_EQ(in.SampleRate(), 0);
        EXPECT_EQ(in.Size(), 0);
        EXPECT_EQ(in.Duration(), 0);
        EXPECT_TRUE(in.TagSet().IsEmpty());
        EXPECT_EQ(in.opens, 1); // the failure is remembered until the next file name
    }
}

TEST(AuFileIn, ANewFileNameClosesAndForgetsThePreviousFile)
{
    FakeFileIn in;
    in.SetFileName(existing("a.ogg"));
    ASSERT_TRUE(in.IsValid());

    in.outcome = FakeFileIn::Outcome::Refused;
    in.SetFileName(existing("b.ogg"));
    EXPECT_FALSE(in.holding);
    // This close releases a.ogg; b.ogg is not read until IsValid below.
    EXPECT_EQ(in.closes, 1);
    EXPECT_FALSE(in.IsValid());
    EXPECT_EQ(in.Channels(), 0);
    EXPECT_TRUE(in.TagSet().Album().isEmpty());

    // The same name again is a fresh start too.
    in.outcome = FakeFileIn::Outcome::Usable;
    in.SetFileName(existing("b.ogg"));
    EXPECT_TRUE(in.IsValid());
    // There were three reads: a.ogg, the refused b.ogg and b.ogg again.
    EXPECT_EQ(in.opens, 3);
}

TEST(AuFileIn, LoadReadsTheGivenFileAtOnce)
{
    FakeFileIn in;
    in.SetFileName(existing("a.ogg"));
    EXPECT_TRUE(in.Load(FileReader::fromBytes("in memory")));
    EXPECT_EQ(in.opens, 1);
    EXPECT_EQ(in.Channels(), 2);
    EXPECT_EQ(in.opens, 1) << "the getters do not open the file by name afterwards";

    // A file that could not be opened is never handed to the library.
    EXPECT_FALSE(in.Load(FileReader(existing("a.ogg") + QStringLiteral(".missing"))));
    EXPECT_EQ(in.opens, 1);
    EXPECT_EQ(in.Channels(), 0);
}

// A missing file is not usable, and the library never sees it.
TEST(AuFileIn, MissingFileIsInvalid)
{
    FakeFileIn in;
    in.SetFileName(QStringLiteral("/nonexistent/a.ogg"));
    EXPECT_FALSE(in.IsValid());
    EXPECT_EQ(in.opens, 0);
}

// Bytes per second are rate × channels × bits / 8: 44100 × 2 × 16 / 8 = 176400. So 10.5 s rounds
// to 10, 11.5 s to 12, and 100000 extra bytes (about 0.57 s) give 11. A zero size, rate, channel
// count or bit depth gives 0.
TEST(AuFileIn, DurationIsPcmBytesOverBytesPerSecondRoundedToEven)
{
    struct Case {
        qint64 size;
        int sampleRate;
        int channels;
        int bits;
        qint64 seconds;
    };
    const std::vector<Case> cases = {
        {176400 * 10, 44100, 2, 16, 10},
        {176400 * 10 + 88200, 44100, 2, 16, 10}, // 10.5
        {176400 * 11 + 88200, 44100, 2, 16, 12}, // 11.5
        {176400 * 10 + 100000, 44100, 2, 16, 11},
        {288000 * 3, 48000, 2, 24, 3},
        {0, 44100, 2, 16, 0},
        {176400, 0, 2, 16, 0},
        {176400, 44100, 0, 16, 0},
        {176400, 44100, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.sampleRate << " " << c.channels << " " << c.bits);
        FakeFileIn in;
        in.size = c.size;
        in.sampleRate = c.sampleRate;
        in.channels = c.channels;
        in.bits = c.bits;
        in.SetFileName(existing("a.ogg"));
        EXPECT_EQ(in.Duration(), c.seconds);
    }
}

TEST(TagSets, NamesIgnoreCaseAndUnsetValuesAreEmpty)
{
    TVorbisTags vorbis;
    vorbis.SetValue(u"TrackNumber", QStringLiteral("3"));
    vorbis.SetValue(u"ARTIST", QStringLiteral("first"));
    // With Vorbis names, a later value for the same name in any case replaces the earlier one.
    vorbis.SetValue(u"artist", QStringLiteral("second"));
    EXPECT_EQ(vorbis.Track(), QStringLiteral("3"));
    EXPECT_EQ(vorbis.Value(u"TRACKNUMBER"), QStringLiteral("3"));
    EXPECT_EQ(vorbis.Artist(), QStringLiteral("second"));
    EXPECT_TRUE(vorbis.Album().isEmpty());

    TId3v2Tags id3;
    // A lower-case frame id still fills Year.
    id3.SetValue(u"tyer", QStringLiteral(u"2004 г."));
    id3.SetValue(u"Trck", QStringLiteral("7/12"));
    EXPECT_EQ(id3.Year(), QByteArray("2004 \xE3.")); // Windows-1251
    EXPECT_EQ(id3.Track(), QByteArray("7/12"));
    EXPECT_TRUE(id3.Link().isEmpty());
}

} // namespace
} // namespace kelvaro
