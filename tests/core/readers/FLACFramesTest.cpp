#include "readers/FLACFrames.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace kelvaro {
namespace {

quint8 crc8(const QByteArray& data)
{
    quint8 crc = 0;
    for (char c : data) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? quint8((crc << 1) ^ 0x07) : quint8(crc << 1);
    }
    return crc;
}

// A frame header: sync with the blocking strategy bit, block size and rate codes, stereo 16 bit,
// the coded number and what the codes ask for after it, then the CRC-8.
QByteArray frame(bool variable, quint8 blockCode, const QByteArray& codedNumber, const QByteArray& extra = {})
{
    QByteArray h;
    h += char(0xFF);
    h += char(variable ? 0xF9 : 0xF8);
    h += char(blockCode << 4 | 0x9);
    h += char(0x18);
    h += codedNumber + extra;
    return h + char(crc8(h));
}

TEST(FLACFrames, TheLastHeaderOfTheTailTellsWhereTheAudioEnds)
{
    const QByteArray audio(300, '\x11');
    const QByteArray fifth = frame(false, 0xC, QByteArray(1, 5));    // frame 5 of 4096 samples
    const QByteArray sixth = frame(false, 0xC, QByteArray(1, 6));
    QByteArray badCrc = sixth;
    badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 0x55);
    const QByteArray beyond = frame(false, 0xC, QByteArray(1, 40)); // frame 40 lies past 44100
    // Sample 1000 coded in two bytes, block size 1152 from a 16-bit field (value − 1).
    const QByteArray variable = frame(true, 7, QByteArray("\xCF\xA8", 2), QByteArray("\x04\x7F", 2));

    struct Case {
        const char* name;
        QByteArray tail;
        std::optional<qint64> end;
    } cases[] = {
        {"last of two", audio + fifth + audio + sixth + audio, 7 * 4096},
        {"bad CRC passed over", audio + fifth + audio + badCrc + audio, 6 * 4096},
        {"number beyond the total passed over", audio + fifth + audio + beyond + audio, 6 * 4096},
        {"variable block size", audio + variable + audio, 1000 + 1152},
        {"no header", audio, std::nullopt},
        {"header cut", audio + fifth.first(3), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LastFrameEndSample(c.tail, 4096, 44100), c.end);
    }
}

} // namespace
} // namespace kelvaro
