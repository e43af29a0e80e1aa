/*
 * Tests the single-byte code page behind AnsiCodec, which is shared by the whole process. The
 * tests cover round trips, the '?' written for characters a page cannot hold, choosing a page by
 * name or alias, and refusing unknown or multi-byte pages. Each test relies on the fixture to
 * begin at windows-1251 and to restore it afterwards, so a changed page cannot leak into later
 * tests.
 */
#include "io/AnsiCodec.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using namespace Qt::StringLiterals;

// The code page is process-wide: every test starts from and returns to the default.
class AnsiCodecTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(AnsiCodec::codePage(), u"windows-1251"_s); }
    void TearDown() override { AnsiCodec::setCodePage(u"windows-1251"_s); }
};

TEST_F(AnsiCodecTest, CyrillicRoundTripsInWindows1251)
{
    const QString text = u"Привет, Ёж! № 5 — «ёлка» €"_s;
    const QByteArray bytes = QByteArray::fromHex("cff0e8e2e5f22c20a8e62120b92035209720abb8ebeae0bb2088");
    EXPECT_EQ(AnsiCodec::encode(text), bytes);
    EXPECT_EQ(AnsiCodec::decode(bytes), text);
}

TEST_F(AnsiCodecTest, EveryByteSurvivesARoundTrip)
{
    // For both pages, all 256 byte values must decode to 256 characters with no replacement
    // character and encode back to the same bytes.
    for (const char* name : {"windows-1251", "windows-1252"}) {
        ASSERT_TRUE(AnsiCodec::setCodePage(QString::fromLatin1(name)));
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte)
            all.append(char(byte));
        const QString decoded = AnsiCodec::decode(all);
        ASSERT_EQ(decoded.size(), 256);
        EXPECT_EQ(AnsiCodec::encode(decoded), all) << name;
        EXPECT_FALSE(decoded.contains(QChar::ReplacementCharacter)) << name;
    }
    // The loop leaves windows-1252 active, so 1251 is chosen again before checking its undefined
    // byte. That byte decodes to the control character with the same number.
    AnsiCodec::setCodePage(u"windows-1251"_s);
    EXPECT_EQ(AnsiCodec::decode("\x98"), u"\u0098"_s) << "the byte Windows-1251 leaves undefined";
}

TEST_F(AnsiCodecTest, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    const struct
    {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {u"a日b"_s, "a?b"},
        {u"é"_s, "?"},
        {u"x😀y"_s, "x?y"}, // one character in two UTF-16 units
        {QString(QChar(0xD800)) + u"z"_s, "?z"}, // a lone surrogate
    };
    // Any character outside the page, whether a surrogate pair or a lone surrogate, becomes
    // exactly one '?', and canEncode reports the loss.
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiCodec::encode(c.text), c.bytes) << c.text.toStdString();
        EXPECT_FALSE(AnsiCodec::canEncode(c.text)) << c.text.toStdString();
    }
    // A literal '?' in the text counts as encodable; only characters that would be replaced make
    // canEncode false.
    EXPECT_TRUE(AnsiCodec::canEncode(u"Ёлка ?"_s));
}

TEST_F(AnsiCodecTest, CodePageIsChosenByName)
{
    // The alias CP1252 is accepted and stored under the name windows-1252.
    ASSERT_TRUE(AnsiCodec::setCodePage(u"CP1252"_s));
    EXPECT_EQ(AnsiCodec::codePage(), u"windows-1252"_s);
    EXPECT_EQ(AnsiCodec::decode("\x80\xe9"), u"€é"_s);
    // Under 1252 the Cyrillic letter has no byte and turns into '?', while é keeps its single
    // byte.
    EXPECT_EQ(AnsiCodec::encode(u"Жé"_s), QByteArray("?\xe9"));

    // Unknown and multi-byte code pages are refused and leave the current one in place.
    EXPECT_FALSE(AnsiCodec::setCodePage(u"no-such-code-page"_s));
    EXPECT_FALSE(AnsiCodec::setCodePage(u"Shift_JIS"_s));
    EXPECT_EQ(AnsiCodec::codePage(), u"windows-1252"_s);
}

TEST_F(AnsiCodecTest, OtherSingleByteCodePagesComeFromQt)
{
    // Single-byte pages beyond the two Windows ones depend on the Qt build, so the test is skipped
    // when Qt cannot convert KOI8-R.
    if (!QStringDecoder("KOI8-R").isValid())
        GTEST_SKIP() << "this Qt has no KOI8-R converter";
    ASSERT_TRUE(AnsiCodec::setCodePage(u"koi8-r"_s));
    EXPECT_EQ(AnsiCodec::decode("\xf0\xd2\xc9"), u"При"_s);
    EXPECT_EQ(AnsiCodec::encode(u"При"_s), QByteArray("\xf0\xd2\xc9"));
}

} // namespace
} // namespace kelvaro
