/*
 * Tests the functions that collapse the values gathered for one album into a single text.
 * ReduceValues gives empty text for no values, the value itself when all agree apart from letter
 * case, and otherwise the marker the caller picks. ReduceEncoders keeps the longer of two encoder
 * names when one starts with the other, ignoring case, and gives MIX in every other mixed case.
 * CodecPrefix, IsLosslessCodec and IsPlaceholderGenre sort codec and genre texts. The last test
 * checks IsPlaceholderGenre against its definition over the whole Basic Multilingual Plane.
 */
#include "scan/ValueReduction.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Builds the input the reducers take by adding each value in turn, so whatever SortedTextList does
// on add also happens here.
SortedTextList listOf(const QStringList& values)
{
    SortedTextList list;
    for (const QString& v : values)
        list.add(v);
    return list;
}

} // namespace

TEST(ValueReduction, NoneOneOrAMarker)
{
    // An empty list gives empty text, not a marker.
    EXPECT_EQ(ReduceValues(listOf({}), MixMarker::VariousArtists), QString());
    EXPECT_EQ(ReduceValues(listOf({QStringLiteral("Кино"), QStringLiteral("КИНО")}), MixMarker::VariousArtists),
              QStringLiteral("Кино")); // letter case alone is no difference
    EXPECT_EQ(ReduceValues(listOf({QStringLiteral("A"), QStringLiteral("B")}), MixMarker::VariousArtists),
              QStringLiteral("Various Artists"));
    EXPECT_EQ(ReduceValues(listOf({QStringLiteral("A"), QStringLiteral("B")}), MixMarker::VariousAlbum),
              QStringLiteral("Various Album"));
    // The marker depends only on the argument, not on what the values are: two years give MIX
    // here.
    EXPECT_EQ(ReduceValues(listOf({QStringLiteral("1999"), QStringLiteral("2000")}), MixMarker::Mix), QStringLiteral("MIX"));
}

TEST(ValueReduction, EncodersNamingLameKeepTheLongerText)
{
    struct Case {
        QStringList encoders;
        const char* codec;
    } cases[] = {
        {{}, ""},
        {{QStringLiteral("LAME3.97")}, "LAME3.97"},
        {{QStringLiteral("LAME3.97"), QStringLiteral("LAME3.97b")}, "LAME3.97b"},
        {{QStringLiteral("lame3.97b"), QStringLiteral("LAME3.97")}, "lame3.97b"},
        {{QStringLiteral("LAME3.96"), QStringLiteral("LAME3.97")}, "MIX"},
        {{QStringLiteral("LAME3.97"), QStringLiteral("Xing")}, "MIX"},
        {{QStringLiteral("LAME3.97"), QStringLiteral("LAME3.97b"), QStringLiteral("LAME3.98")}, "MIX"},
    };
    // When a case fails, its input list is printed joined with commas. The fourth case shows that
    // the prefix match ignores case and keeps the longer text as it was written.
    for (const Case& c : cases)
        EXPECT_EQ(ReduceEncoders(listOf(c.encoders)), QString::fromLatin1(c.codec)) << c.encoders.join(u',').toStdString();
}

TEST(ValueReduction, CodecPrefixesAndLosslessFamilies)
{
    EXPECT_EQ(CodecPrefix(QStringLiteral("OGG")), QStringLiteral("OggVorbis "));
    EXPECT_EQ(CodecPrefix(QStringLiteral("APE")), QStringLiteral("Monkey's Audio "));
    EXPECT_EQ(CodecPrefix(QStringLiteral("WAVPack")), QStringLiteral("WavPack "));
    EXPECT_EQ(CodecPrefix(QStringLiteral("MP3")), QString());
    EXPECT_EQ(CodecPrefix(QStringLiteral("MIX")), QString());
    EXPECT_TRUE(IsLosslessCodec(QStringLiteral("WAV")));
    EXPECT_FALSE(IsLosslessCodec(QStringLiteral("MPC")));
    EXPECT_TRUE(IsPlaceholderGenre(QStringLiteral("other")));
    EXPECT_TRUE(IsPlaceholderGenre(QStringLiteral("неизвестно")));
    EXPECT_FALSE(IsPlaceholderGenre(QStringLiteral("Rock")));
}

// A placeholder genre is one that upper-cases to OTHER, UNKNOWN or НЕИЗВЕСТНО: every character of
// the Basic Multilingual Plane in every place of each, and a few longer and shorter texts.
TEST(ValueReduction, PlaceholderGenresAreThoseThatUpperCaseToThem)
{
    const QStringList placeholders {QStringLiteral("OTHER"), QStringLiteral("UNKNOWN"), QStringLiteral("НЕИЗВЕСТНО")};
    // The reference: upper-case the whole genre and look it up among the three placeholders.
    const auto byDefinition = [&](const QString& genre) { return placeholders.contains(genre.toUpper()); };
    for (const QString& placeholder : placeholders) {
        for (qsizetype at = 0; at < placeholder.size(); ++at) {
            QString genre = placeholder.toLower();
            // Every code unit from 1 to 0xFFFF goes into position at of the lower-cased
            // placeholder. For OTHER with at 0 that is every text of the form ?ther. ASSERT_EQ
            // ends the test at the first mismatch instead of reporting thousands of them.
            for (char32_t c = 1; c < 0x10000; ++c) {
                genre[at] = QChar(char16_t(c));
                ASSERT_EQ(IsPlaceholderGenre(genre), byDefinition(genre)) << genre.toStdString();
            }
        }
    }
    // Texts one letter short or long, one with a non-ASCII first letter, one with a trailing
    // space, and the empty text.
    for (const char* genre : {"ther", "othe", "otherr", "unknow", "\xc3\x9fther", "Other ", ""})
        EXPECT_EQ(IsPlaceholderGenre(QString::fromUtf8(genre)), byDefinition(QString::fromUtf8(genre))) << genre;
}
