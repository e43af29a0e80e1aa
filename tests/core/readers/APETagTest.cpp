/*
 * Checks how TAPETag reads an APE tag at the end of a file, where each file is the shared audio
 * filler followed by tag bytes from the apeTag fixture and written to disk by test::Scratch. The
 * tests cover finding the footer in front of an ID3v1 tag or at the very end, looking up item
 * names, cutting long values, and keeping a damaged tag's items without failing the load. They
 * also check that a file too short for a footer, or a missing file, fails the load and leaves
 * nothing behind from the file loaded before.
 */
#include "readers/APETag.h"

#include "TagFixtures.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::apeTag;
using test::id3v1Tag;

// Every tag gets 500 bytes in front of it, so a tag size that points back too far lands inside
// this filler rather than before the file.
const QByteArray audio(500, '\x55');

TEST(APETag, FindsTheFooterBeforeAnID3v1Tag)
{
    const QByteArray tag = apeTag({{"Title", "Song"}, {"Artist", "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE"}});
    test::Scratch scratch;
    TAPETag ape;
    ASSERT_TRUE(ape.Load(scratch.file(audio + tag + id3v1Tag("v1"))));
    EXPECT_TRUE(ape.Exists());
    EXPECT_EQ(ape.Version(), 2000);
    EXPECT_EQ(ape.Size(), tag.size());
    ASSERT_EQ(ape.Items().size(), 2);
    EXPECT_EQ(ape.Items()[0].Name, "Title");
    // Values stay UTF-8 bytes.
    EXPECT_EQ(QString::fromUtf8(ape.GetValue(QStringLiteral("Artist"))), QStringLiteral("Кино"));

    // The same object loads again without the ID3v1 tag, so the footer must also be found at the
    // very end of the file.
    ASSERT_TRUE(ape.Load(scratch.file(audio + tag)));
    EXPECT_EQ(ape.GetValue(QStringLiteral("Title")), "Song");
}

TEST(APETag, NamesMatchWithoutRegardToASCIICaseAndTheFirstWins)
{
    test::Scratch scratch;
    TAPETag ape;
    ASSERT_TRUE(ape.Load(scratch.file(audio + apeTag({{"Title", "first"}, {"TITLE", "second"}, {"\xC4rtist", "x"}}))));
    EXPECT_EQ(ape.GetValue(QStringLiteral("TITLE")), "first");
    EXPECT_EQ(ape.GetValue(QStringLiteral("title")), "first");
    EXPECT_TRUE(ape.GetValue(QStringLiteral("Album")).isEmpty());
    // Only A to Z fold: the byte C4 does not match E4.
    EXPECT_TRUE(ape.GetValue(QString::fromLatin1("\xE4rtist")).isEmpty());
}

TEST(APETag, CutsLongValuesAndReadsTheNextItem)
{
    // The value is 249 'a', then one 'b', then 50 'c'. A cut at 250 bytes keeps the 'b' and drops
    // every 'c', which pins the limit to the exact byte.
    const QByteArray longValue = QByteArray(249, 'a') + "b" + QByteArray(50, 'c');
    test::Scratch scratch;
    TAPETag ape;
    // Year is expected back as "2004" after a cut value, so the reader goes on to the next item
    // with its leading space dropped.
    ASSERT_TRUE(ape.Load(scratch.file(audio + apeTag({{"Comment", longValue}, {"Year", " 2004\0"}}))));
    EXPECT_EQ(ape.GetValue(QStringLiteral("Comment")), longValue.left(250));
    EXPECT_EQ(ape.GetValue(QStringLiteral("Year")), "2004");
}

TEST(APETag, ADamagedFooterKeepsWhatWasRead)
{
    const test::Fields items = {{"Title", "Song"}, {"Album", "Album"}};
    struct Case {
        const char* what;
        QByteArray tag;
        int items;
    };
    // An item count larger than the items only stops at the end of the data. A size that reaches
    // before the file or into the filler gives no items, yet the tag still exists.
    const Case cases[] = {
        {"count too large", apeTag(items, 1000), 2},
        {"size before the file", apeTag(items, -1, 100000), 0},
        {"size inside the audio", apeTag(items, -1, apeTag(items).size() + 300), 0},
        {"value running past the end", apeTag({{"Title", "Song"}}).replace(0, 4, test::le32(1000000)), 0},
    };
    test::Scratch scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TAPETag ape;
        EXPECT_TRUE(ape.Load(scratch.file(audio + c.tag)));
        EXPECT_TRUE(ape.Exists());
        EXPECT_EQ(ape.Items().size(), c.items);
    }
}

TEST(APETag, ShortFilesAndFilesWithoutATag)
{
    test::Scratch scratch;
    TAPETag ape;
    // A tagged file is loaded first, so the failed load below can be seen to clear it.
    ASSERT_TRUE(ape.Load(scratch.file(audio + apeTag({{"Title", "Song"}}), "a.ape")));
    // Too short for a footer: the load fails and nothing of the file before is left.
    EXPECT_FALSE(ape.Load(scratch.file(QByteArray(32, 'x'), "b.ape")));
    EXPECT_FALSE(ape.Exists());
    EXPECT_TRUE(ape.Items().isEmpty());
    EXPECT_FALSE(ape.Load(scratch.path("missing.ape")));

    // A file long enough for a footer but without one still loads, and it reports no tag of size
    // 0.
    EXPECT_TRUE(ape.Load(scratch.file(QByteArray(100, 'x'), "c.ape")));
    EXPECT_FALSE(ape.Exists());
    EXPECT_EQ(ape.Size(), 0);
}

} // namespace
} // namespace kelvaro
