#include "readers/APETag.h"
#include "readers/ID3v1.h"
#include "readers/ID3v2.h"
#include "readers/ID3v2Text.h"
#include "readers/MP3In.h"

#include "TagFixtures.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using test::id3v2Frame;
using test::id3v2Tag;
using test::latin1Text;
using test::utf16Text;

// Files with every kind of tag, and files whose size fields lie.
QList<QByteArray> fixtures()
{
    const QByteArray v3Frames = id3v2Frame(3, "TIT2", utf16Text(QStringLiteral("Название")))
        + id3v2Frame(3, "COMM", QByteArray("\0eng", 4) + QByteArray("d\0comment", 9))
        + id3v2Frame(3, "WXXX", QByteArray("\0d\0http://x/", 12)) + id3v2Frame(3, "TCON", latin1Text("(17)"));
    const QByteArray v4Frames = id3v2Frame(4, "TPE1", test::utf8Text(QStringLiteral("Кино")), 0x0003)
        + id3v2Frame(4, "TIT2", QByteArray("\x01\xFF\x00\xFE", 4));
    const QByteArray endTags = test::apeTag({{"Title", "Song"}, {"Artist", QByteArray(300, 'a')}})
        + test::lyrics3Block({{"ETT", QByteArray(40, 't')}, {"LYR", "la\rla"}}) + test::id3v1Tag("T", "A", "B", "2000", "C", 17);
    const QByteArray lyingSizes = "ID3\x03\0\0\x7F\x7F\x7F\x7F" "TIT2\xFF\xFF\xFF\xFF\0\0\0x"
        + test::apeTag({{"Title", "x"}}, 0xFFFFFFFF, 0x7FFFFFFF) + "999999LYRICS200";
    return {
        id3v2Tag(3, v3Frames, 0, 20) + test::mpegFrames(1) + endTags,
        id3v2Tag(4, test::syncSafe(6) + QByteArray(2, '\0') + v4Frames, 0xC0) + test::mpegFrames(1) + endTags,
        id3v2Tag(2, id3v2Frame(2, "TT2", latin1Text("T")) + id3v2Frame(2, "COM", QByteArray("\0engx", 5)), 0x80),
        lyingSizes,
    };
}

// Every reader on every prefix and every suffix of each fixture: whatever a file holds, the
// readers come back, and with no more than the file.
TEST(TagReaderRobustness, CutFilesNeitherCrashNorOverread)
{
    test::Scratch scratch;
    const QString path = scratch.path(QStringLiteral("cut.mp3"));
    TID3v1 id3v1;
    TID3v2 id3v2;
    TAPETag ape;
    TMP3In mp3In;
    for (const QByteArray& fixture : fixtures()) {
        for (qsizetype n = 0; n <= fixture.size(); ++n) {
            for (const QByteArray& bytes : {fixture.left(n), fixture.right(n)}) {
                // A new file each time: truncating one in place costs a disk flush on ext4.
                QFile::remove(path);
                test::writeFile(path, bytes);
                id3v1.Load(path);
                id3v2.Load(path);
                ape.Load(path);
                mp3In.SetFileName(path);
                mp3In.IsValid();
                ParseID3v2Text(bytes);

                EXPECT_LE(id3v1.TotalSize(), bytes.size());
                EXPECT_LE(id3v2.TagSize(), bytes.size());
                EXPECT_LE(id3v2.Title().size(), 500);
                for (const TAPETag::Item& item : ape.Items())
                    ASSERT_LE(item.Value.size(), 250);
            }
        }
    }
}

} // namespace
} // namespace kelvaro
