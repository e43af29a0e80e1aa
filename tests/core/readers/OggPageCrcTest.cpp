#include "readers/OggPage.h"

#include "TagFixtures.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <random>

namespace kelvaro {
namespace {

// The slow CRC over the page with its CRC field zeroed, as OggPageCrc takes it.
quint32 bitwiseCrc(QByteArray page)
{
    if (page.size() >= 26)
        page.replace(22, 4, QByteArray(4, '\0'));
    return test::bitwiseOggCrc(page);
}

// Long runs are folded 16 bytes at a time and short ones go through tables; every length, with
// the rest after the last whole block of any size, must give the same CRC.
TEST(OggPageCrc, AgreesWithTheBitwiseCrcAtEveryLength)
{
    std::mt19937 random(20261213);
    std::vector<qsizetype> sizes;
    for (qsizetype size = 0; size <= 200; ++size)
        sizes.push_back(size);
    for (const qsizetype size : {1000, 4096, 4113, 65307})
        sizes.push_back(size);
    for (const qsizetype size : sizes) {
        QByteArray page(size, Qt::Uninitialized);
        for (char& c : page)
            c = char(random());
        EXPECT_EQ(OggPageCrc(page), bitwiseCrc(page)) << size;
    }
    EXPECT_EQ(OggPageCrc(QByteArray(5000, '\xFF')), bitwiseCrc(QByteArray(5000, '\xFF')));
}

} // namespace
} // namespace kelvaro
