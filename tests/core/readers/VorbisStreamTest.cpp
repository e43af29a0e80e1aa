#include "readers/OggPage.h"
#include "readers/VorbisStream.h"

#include "Corpus.h"
#include "TagFixtures.h"

#include <QDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vorbis/codec.h>

#include <functional>

namespace kelvaro {
namespace {

// Where each page of a well-formed Ogg file starts.
QList<qsizetype> pageStarts(const QByteArray& file)
{
    QList<qsizetype> starts;
    for (qsizetype at = 0; at < file.size();) {
        const qsizetype size = OggPage::ClaimedSize(file, at);
        if (size == 0)
            break;
        starts.append(at);
        at += size;
    }
    return starts;
}

// Lets `change` alter the page at `at` (its header fields included) and mends its CRC.
void patchPage(QByteArray& file, qsizetype at, const std::function<void(char*)>& change)
{
    change(file.data() + at);
    const qsizetype size = OggPage::ClaimedSize(file, at);
    file.replace(at + 22, 4, test::le32(OggPageCrc(QByteArrayView(file).sliced(at, size))));
}

void setGranule(char* page, qint64 granule)
{
    for (int i = 0; i < 8; ++i)
        page[6 + i] = char(quint64(granule) >> (8 * i));
}

// The first page past the headers: libvorbis writes granule 0 on header pages.
qsizetype firstAudioPage(const QByteArray& file)
{
    for (const qsizetype at : pageStarts(file)) {
        if (*FileReader::u64le(file, at + 6) != 0)
            return at;
    }
    return -1;
}

// The file with its last two pages made one, which runs more than 8 KiB back from the end.
QByteArray lastPagesJoined(const QByteArray& file)
{
    const QList<qsizetype> starts = pageStarts(file);
    const qsizetype first = starts[starts.size() - 2];
    const qsizetype second = starts.last();
    const auto segments = [&](qsizetype at) { return file.sliced(at + 27, quint8(file[at + 26])); };
    const auto payload = [&](qsizetype at) {
        const qsizetype body = at + 27 + quint8(file[at + 26]);
        return file.sliced(body, at + OggPage::ClaimedSize(file, at) - body);
    };
    QByteArray page = file.sliced(first, 27);
    page[5] = char(page[5] | (file[second + 5] & OggPage::LastOfStream));
    page.replace(6, 8, file.sliced(second + 6, 8)); // the granule position of the last page
    const QByteArray table = segments(first) + segments(second);
    page[26] = char(table.size());
    page += table + payload(first) + payload(second);
    QByteArray joined = file.left(first) + page;
    patchPage(joined, first, [](char*) {});
    return joined;
}

struct Case {
    const char* name;
    QByteArray bytes;
    bool quickAnswers;
};

// The quick reading must give exactly what libvorbisfile gives, or leave the file to it.
TEST(VorbisStream, QuickReadingAgreesWithTheLibraryOrLeavesTheFileToIt)
{
    const QByteArray mono = test::readFile(test::CorpusPath(QStringLiteral("vorbis/mono10s.ogg")));
    ASSERT_FALSE(mono.isEmpty());
    const QList<qsizetype> pages = pageStarts(mono);
    const qsizetype audio = firstAudioPage(mono);
    ASSERT_GT(audio, 0);

    const auto patched = [&](qsizetype at, const std::function<void(char*)>& change) {
        QByteArray file = mono;
        patchPage(file, at, change);
        return file;
    };
    // A second stream chained on: the same file again under another serial number.
    QByteArray otherSerial = mono;
    for (const qsizetype at : pages)
        patchPage(otherSerial, at, [](char* page) { page[14] ^= 0x5A; });
    // The setup header's first codebook without its "BCV" sync pattern.
    QByteArray badSetup = mono;
    const qsizetype setup = badSetup.indexOf("\x05vorbis");
    ASSERT_GT(setup, 0);
    ASSERT_EQ(badSetup.sliced(setup + 8, 3), "BCV");
    patchPage(badSetup, pages[1], [&](char* page) { page[setup - pages[1] + 8] = 'X'; });

    QList<Case> cases = {
        {"as encoded", mono, true},
        {"stream cut from a longer one", patched(audio, [](char* p) { setGranule(p, 5000); }), true},
        {"first page states fewer samples than it holds", patched(audio, [](char* p) { setGranule(p, 1); }), true},
        {"last page without a granule", patched(pages.last(), [](char* p) { setGranule(p, -1); }), true},
        {"same stream twice, one serial", mono + mono, true},
        {"last page longer than the tail", lastPagesJoined(mono), true},
        {"chained stream of another serial", mono + otherSerial, false},
        {"trailing ID3v1 tag", mono + "TAG" + QByteArray(125, ' '), false},
        {"cut in half", mono.left(mono.size() / 2), false},
        {"cut inside the headers", mono.left(audio - 10), false},
        {"damaged setup header", badSetup, false},
        {"first page fails its CRC", QByteArray(mono).replace(22, 4, "\1\2\3\4"), false},
        {"page missing after the headers", mono.left(audio) + mono.sliced(audio + OggPage::ClaimedSize(mono, audio)), false},
        {"FLAC in Ogg", test::readFile(test::CorpusPath(QStringLiteral("flac/flac-in-ogg.ogg"))), false},
    };
    for (const QString& name : QDir(test::CorpusPath(QStringLiteral("formats/ogg/Band - 2004 - Vorbis"))).entryList(QDir::Files))
        cases.append({"oggenc album track", test::readFile(test::CorpusPath(QStringLiteral("formats/ogg/Band - 2004 - Vorbis/") + name)), true});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileReader file = FileReader::fromBytes(c.bytes);
        const std::optional<VorbisStream> library = ReadVorbisStreamThroughLibrary(file);
        const std::optional<VorbisStream> quick = ReadVorbisStreamQuickly(file);
        EXPECT_EQ(quick.has_value(), c.quickAnswers);
        if (quick) {
            EXPECT_EQ(quick, library);
        }
        EXPECT_EQ(ReadVorbisStream(file), library);
    }
}

TEST(VorbisStream, AStreamCutFromALongerOneCountsFromItsFirstSample)
{
    QByteArray file = test::readFile(test::CorpusPath(QStringLiteral("vorbis/mono10s.ogg")));
    const qsizetype audio = firstAudioPage(file);
    ASSERT_GT(audio, 0);
    const qint64 granule = qint64(*FileReader::u64le(file, audio + 6));
    patchPage(file, audio, [&](char* page) { setGranule(page, granule + 44100); });
    const std::optional<VorbisStream> stream = ReadVorbisStreamQuickly(FileReader::fromBytes(file));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->samples, 441000 - 44100);
}

// libvorbis's own reading of a comment header, in a stream whose identification header gave a
// rate (the only thing of it the library looks at for this packet).
std::optional<QList<QByteArray>> libraryComments(const QByteArray& packet)
{
    vorbis_info info {};
    info.rate = 44100;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet op {};
    op.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(packet.constData()));
    op.bytes = long(packet.size());
    std::optional<QList<QByteArray>> comments;
    if (vorbis_synthesis_headerin(&info, &comment, &op) == 0) {
        comments.emplace();
        for (int i = 0; i < comment.comments; ++i)
            comments->append(QByteArray(comment.user_comments[i], comment.comment_lengths[i]));
    }
    vorbis_comment_clear(&comment);
    return comments;
}

QByteArray commentPacket(const QByteArray& vendor, const QList<QByteArray>& comments, char framing = 1)
{
    QByteArray packet = "\x03vorbis" + test::le32(quint32(vendor.size())) + vendor + test::le32(quint32(comments.size()));
    for (const QByteArray& comment : comments)
        packet += test::le32(quint32(comment.size())) + comment;
    return packet + framing;
}

// The comment header is read without the library, which must not change a single answer: every
// cut of a packet, every length field at the values around its limits, other framing bits and
// types, and randomly damaged packets.
TEST(VorbisStream, CommentHeadersReadAsTheLibraryReadsThem)
{
    const QByteArray vendor = "Xiph.Org libVorbis I 20200704 (Reducing Environment)";
    const QByteArray packet = commentPacket(vendor, {"TITLE=Night Signals", "ARTIST=Lumen Drive", "", "DATE=2011"});
    QList<QByteArray> packets = {packet, commentPacket({}, {}), commentPacket(vendor, {"A=b"}, 0), commentPacket(vendor, {}, 3),
                                 "\x01" + packet.sliced(1), "\x05" + packet.sliced(1), QByteArray(packet).replace(1, 6, "vorbiX")};
    for (qsizetype size = 0; size < packet.size(); ++size)
        packets.append(packet.left(size));
    // Where each length field lies, and the values tried in it.
    const QList<qsizetype> fields = {7, 11 + vendor.size(), 15 + vendor.size(), 15 + vendor.size() + 4 + 19};
    for (const qsizetype at : fields) {
        const quint32 own = *FileReader::u32le(packet, at);
        for (const quint32 value : {0u, 1u, own - 1, own + 1, own + 4, quint32(packet.size()) - 8, quint32(packet.size()) - 7,
                                    quint32(packet.size()), 0x3FFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu})
            packets.append(QByteArray(packet).replace(at, 4, test::le32(value)));
    }
    QRandomGenerator random(20261213);
    for (int i = 0; i < 3000; ++i) {
        QByteArray damaged = packet;
        for (int flips = 1 + int(random.bounded(3)); flips > 0; --flips)
            damaged[qsizetype(random.bounded(quint32(damaged.size())))] = char(random.bounded(256));
        packets.append(damaged);
    }
    for (const QByteArray& p : packets)
        ASSERT_EQ(VorbisComments(p), libraryComments(p)) << p.toHex().toStdString();
    EXPECT_EQ(VorbisComments(packet), (QList<QByteArray>{"TITLE=Night Signals", "ARTIST=Lumen Drive", "", "DATE=2011"}));
}

} // namespace
} // namespace kelvaro
