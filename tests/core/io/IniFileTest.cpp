/*
 * Tests IniFile, which loads an INI file into memory, reads and writes string, integer and boolean
 * values by section and key, and writes the text back on save() or in its destructor. Section and
 * key names compare without letter case, Cyrillic included. Updates keep the file's own spelling,
 * order, comments and unrelated lines. A created file is UTF-16, a file without a byte order mark
 * stays UTF-8 or ANSI, and an ANSI file becomes UTF-16 once it is given text its code page lacks.
 */
#include "io/IniFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using namespace Qt::StringLiterals;
using test::readFile;
using test::writeFile;

// Builds the expected bytes of a UTF-16 INI file: the little-endian byte order mark followed by
// the text in UTF-16LE.
QByteArray utf16File(const QString& text)
{
    return QByteArray("\xff\xfe") + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text));
}

class IniFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Settings.ini");
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(IniFileTest, CreatesAMissingFileAsUtf16WithOneEmptyLine)
{
    IniFile ini(path);
    // With no file on disk, createIfMissing writes a new UTF-16 file holding one empty line.
    ASSERT_TRUE(ini.createIfMissing());
    EXPECT_EQ(readFile(path), QByteArray::fromHex("fffe0d000a00"));

    writeFile(path, "[A]\r\nk=v\r\n");
    IniFile existing(path);
    ASSERT_TRUE(existing.createIfMissing());
    EXPECT_EQ(readFile(path), QByteArray("[A]\r\nk=v\r\n")) << "an existing file is left alone";
}

TEST_F(IniFileTest, WritesRoundTripAnyText)
{
    const QString longValue(3000, u'ж');
    {
        IniFile ini(path);
        ASSERT_TRUE(ini.createIfMissing());
        ini.writeString(u"Главная"_s, u"Путь"_s, u"Д:\\Музыка\\A - B = C"_s);
        ini.writeInt(u"Main"_s, u"Width"_s, -790);
        ini.writeBool(u"Main"_s, u"Correct Roman"_s, true);
        ini.writeString(u"Main"_s, u"Long"_s, longValue);
        ASSERT_TRUE(ini.save());
    }
    // The leading line break is the empty line from createIfMissing. Sections then follow in the
    // order they were first written, and the bool is stored as 1.
    EXPECT_EQ(readFile(path),
              utf16File(u"\r\n[Главная]\r\nПуть=Д:\\Музыка\\A - B = C\r\n[Main]\r\nWidth=-790\r\nCorrect Roman=1\r\nLong="_s
                        + longValue + u"\r\n"_s));

    const IniFile ini(path);
    // Backslashes and the '=' inside the value survive the round trip.
    EXPECT_EQ(ini.readString(u"Главная"_s, u"Путь"_s), u"Д:\\Музыка\\A - B = C"_s);
    EXPECT_EQ(ini.readInt(u"Main"_s, u"Width"_s, 0), -790);
    EXPECT_TRUE(ini.readBool(u"Main"_s, u"Correct Roman"_s, false));
    // The file holds all 3000 characters, but readString gives back only the first 2047.
    EXPECT_EQ(ini.readString(u"Main"_s, u"Long"_s), longValue.left(2047));
}

TEST_F(IniFileTest, NamesCompareWithoutLetterCaseAndBlanksAreDropped)
{
    writeFile(path, utf16File(u"[Main]\r\n  Key Name  =  some value \r\n[Ёлка]\r\nЯ=1\r\n"_s));
    IniFile ini(path);
    // The section and key match without letter case, and the spaces around the key and the value
    // are dropped.
    EXPECT_EQ(ini.readString(u"MAIN"_s, u"key name"_s), u"some value"_s);
    // Case folding also covers Cyrillic, Ё and ё included.
    EXPECT_EQ(ini.readString(u"ёЛКА"_s, u"я"_s), u"1"_s);
    EXPECT_TRUE(ini.hasSection(u"main"_s));

    ini.writeString(u"main"_s, u"KEY NAME"_s, u"new"_s);
    ASSERT_TRUE(ini.save());
    // The update keeps the file's spelling of the section and key, and the rewritten line loses
    // the spaces the old one had.
    EXPECT_EQ(readFile(path), utf16File(u"[Main]\r\nKey Name=new\r\n[Ёлка]\r\nЯ=1\r\n"_s));
}

TEST_F(IniFileTest, ReadsNumbersOrTheDefault)
{
    // The values are a plain number, one with spaces, one with trailing letters, an empty value,
    // zero and a number too large for int.
    writeFile(path, "[N]\r\na=12\r\nb= -3 \r\nc=12abc\r\nd=\r\ne=0\r\nf=99999999999\r\n");
    const IniFile ini(path);
    // readInt gives the default 7 for trailing letters, empty and out-of-range values. readBool is
    // called with default true, so only the zero shows a parsed false.
    const struct
    {
        const char16_t* key;
        int asInt;
        bool asBool;
    } cases[] = {
        {u"a", 12, true}, {u"b", -3, true}, {u"c", 7, true}, {u"d", 7, true},
        {u"e", 0, false}, {u"f", 7, true}, {u"missing", 7, true},
    };
    for (const auto& c : cases) {
        const QString key = QString::fromUtf16(c.key);
        EXPECT_EQ(ini.readInt(u"N"_s, key, 7), c.asInt) << key.toStdString();
        EXPECT_EQ(ini.readBool(u"N"_s, key, true), c.asBool) << key.toStdString();
    }
    // A missing key and a missing section both give the default passed in.
    EXPECT_EQ(ini.readString(u"N"_s, u"missing"_s, u"def"_s), u"def"_s);
    EXPECT_EQ(ini.readString(u"Nope"_s, u"a"_s, u"def"_s), u"def"_s);
}

// Updates change only their own line; new keys go after the last key of their section, new
// sections at the end; comments and odd lines stay where they were.
TEST_F(IniFileTest, UpdatesKeepEveryOtherLine)
{
    writeFile(path, "; settings\r\n[Scaner]\r\nA=1\r\n; note\r\nB=2\r\n\r\n[Other]\r\njunk line\r\nC=3\r\n");
    IniFile ini(path);
    ini.writeString(u"Scaner"_s, u"A"_s, u"one"_s);
    // New lands after B, the last key of Scaner, ahead of the blank line that ends the section.
    ini.writeString(u"Scaner"_s, u"New"_s, u"x"_s);
    ini.writeString(u"Empty"_s, u"K"_s, u"v"_s);
    // Line breaks inside a value are written as single spaces, one for a CRLF pair and one for a
    // lone LF, so the value stays on one line.
    ini.writeString(u"Empty"_s, u"L"_s, u"line1\r\nline2\nline3"_s);
    ASSERT_TRUE(ini.save());
    // The file had no byte order mark and only ASCII text, so it is written back as plain bytes.
    EXPECT_EQ(readFile(path),
              QByteArray("; settings\r\n[Scaner]\r\nA=one\r\n; note\r\nB=2\r\nNew=x\r\n\r\n"
                         "[Other]\r\njunk line\r\nC=3\r\n[Empty]\r\nK=v\r\nL=line1 line2 line3\r\n"));
}

TEST_F(IniFileTest, KeysComeInFileOrderWhateverTheirNames)
{
    // The comment line is not a key and the second spelling of Mask0 repeats the first, so keys
    // lists three names in file order.
    writeFile(path, "[Masks]\r\nMask0=%B - %Y - %A\r\nzeta=b\r\n; Mask9=comment\r\nAlpha=c\r\nMASK0=again\r\n"
                    "[Other]\r\nx=1\r\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.keys(u"masks"_s), (QStringList{u"Mask0"_s, u"zeta"_s, u"Alpha"_s}));
    EXPECT_EQ(ini.readString(u"Masks"_s, u"mask0"_s), u"%B - %Y - %A"_s) << "the first of two equal keys wins";
    EXPECT_TRUE(ini.keys(u"Missing"_s).isEmpty());
    // sections returns names as they are spelled in the file.
    EXPECT_EQ(ini.sections(), (QStringList{u"Masks"_s, u"Other"_s}));
}

// Lists are stored by erasing their section and writing it whole, so a shorter list stays short.
TEST_F(IniFileTest, ErasedSectionIsGoneWithAllItsLines)
{
    // Two sections differ only in letter case; eraseSection removes both, and the comment inside
    // the first goes with it.
    writeFile(path, "[Masks]\r\nMask0=a\r\n; c\r\nMask1=b\r\nMask2=c\r\n[Other]\r\nx=1\r\n[masks]\r\nMask3=d\r\n");
    IniFile ini(path);
    ini.eraseSection(u"MASKS"_s);
    EXPECT_FALSE(ini.hasSection(u"Masks"_s));
    // After the erase, this write creates a new section at the end of the file.
    ini.writeString(u"Masks"_s, u"Mask0"_s, u"z"_s);
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(path), QByteArray("[Other]\r\nx=1\r\n[Masks]\r\nMask0=z\r\n"));
    EXPECT_EQ(IniFile(path).keys(u"Masks"_s), QStringList{u"Mask0"_s});
}

// Files without a byte order mark are UTF-8 when they can be, else the ANSI code page, and are
// written back the same way.
TEST_F(IniFileTest, FilesWithoutByteOrderMarkKeepTheirEncoding)
{
    const struct
    {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"[Main]\r\nName=\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0\r\n", // UTF-8
         "[Main]\r\nName=\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0\r\nNew=\xd0\x81\r\n"},
        {"[Main]\r\nName=\xcc\xf3\xe7\xfb\xea\xe0\r\n", // Windows-1251
         "[Main]\r\nName=\xcc\xf3\xe7\xfb\xea\xe0\r\nNew=\xa8\r\n"},
        {"\xef\xbb\xbf[Main]\nName=\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0\n", // UTF-8 with mark, LF only
         "\xef\xbb\xbf[Main]\r\nName=\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0\r\nNew=\xd0\x81\r\n"},
    };
    for (const auto& c : cases) {
        writeFile(path, c.before);
        IniFile ini(path);
        // Every encoding must decode to the same word, so the encoding has to be detected for each
        // file.
        EXPECT_EQ(ini.readString(u"Main"_s, u"Name"_s), u"Музыка"_s) << c.before.toHex().toStdString();
        ini.writeString(u"Main"_s, u"New"_s, u"Ё"_s);
        // The new value is written in the file's own encoding. In the third case LF-only line ends
        // come back as CRLF and the UTF-8 mark is kept.
        ASSERT_TRUE(ini.save());
        EXPECT_EQ(readFile(path), c.after);
    }
}

TEST_F(IniFileTest, AnsiFileTakingForeignTextBecomesUtf16)
{
    writeFile(path, "[Main]\r\nName=\xcc\xf3\xe7\xfb\xea\xe0\r\n");
    {
        IniFile ini(path);
        // The new value has no byte in the ANSI code page, so the whole file, old value included,
        // is converted.
        ini.writeString(u"Main"_s, u"Title"_s, u"日本"_s);
    } // saved by the destructor
    EXPECT_EQ(readFile(path), utf16File(u"[Main]\r\nName=Музыка\r\nTitle=日本\r\n"_s));
}

TEST_F(IniFileTest, FileThatCannotBeReadIsNeverReplaced)
{
    // A folder stands for a file that exists but cannot be read.
    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkdir(folder));
    // createIfMissing treats the folder as an existing file and succeeds; save must then fail
    // rather than replace it.
    IniFile ini(folder);
    EXPECT_TRUE(ini.createIfMissing());
    ini.writeString(u"A"_s, u"k"_s, u"v"_s);
    EXPECT_FALSE(ini.save());
    // The folder is still in place after the failed save.
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace
} // namespace kelvaro
