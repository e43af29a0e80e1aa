/*
 * Converts 8-bit text to UTF-16 and back through one process-wide code page kept in a registry
 * that is built on first use. Each CodePage holds a 256-entry byte-to-unit table and a 65536-entry
 * unit-to-byte table, both filled in its constructor. Two pages are built from the constant
 * upper-half tables; any other comes from a Qt decoder probed with all 256 bytes. setCodePage
 * looks the name up under the mutex, adds a new page when needed and publishes it through an
 * atomic pointer. decode, encode and canEncode load that pointer once per call without locking,
 * then use only that page's tables.
 */
#include "io/AnsiCodec.h"

#include <QMutex>
#include <QStringDecoder>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace kelvaro {

namespace {

using UpperHalf = std::array<char16_t, 128>;

// Bytes 0x80-0xFF; the C1 value itself stands where the code page defines nothing.
constexpr UpperHalf windows1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

constexpr UpperHalf windows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F8
};

// Written by encode both for a unit with no byte and for a whole surrogate pair, so a '?' in the
// output does not tell which it was.
constexpr char replacement = '?';

struct CodePage
{
    QString name;
    QString alias;
    // Indexed by the byte value; each entry is one UTF-16 unit, so decoding never changes the
    // length.
    std::array<char16_t, 256> toUnicode {};
    // Byte for each UTF-16 unit, -1 where the code page has none.
    std::array<qint16, 0x10000> fromUnicode {};

    // fromUnicode alone is 65536 × 2 bytes = 128 KiB per page; every page is allocated with
    // make_unique rather than held by value.
    CodePage(const QString& codePageName, const QString& otherName, const std::array<char16_t, 256>& table)
        : name(codePageName)
        , alias(otherName)
        , toUnicode(table)
    {
        // Filled with -1 before the loop, so every unit that no byte decodes to stays -1; encode
        // and canEncode test for < 0.
        fromUnicode.fill(-1);
        // From the top down, so that when two bytes decode to one character the lower byte wins.
        for (int byte = 255; byte >= 0; --byte)
            fromUnicode[toUnicode[byte]] = qint16(byte);
    }

    // Matches case-insensitively, so "CP1251" finds the built-in windows-1251 page through its
    // alias. An empty alias never matches, not even an empty name.
    bool isCalled(const QString& wanted) const
    {
        return name.compare(wanted, Qt::CaseInsensitive) == 0
            || (!alias.isEmpty() && alias.compare(wanted, Qt::CaseInsensitive) == 0);
    }
};

// Bytes 0-127 decode to the same value (0x41 gives U+0041); only the upper half comes from the
// given table.
std::array<char16_t, 256> withAsciiLowerHalf(const UpperHalf& upper)
{
    std::array<char16_t, 256> table {};
    for (int byte = 0; byte < 128; ++byte)
        table[byte] = char16_t(byte);
    for (int byte = 128; byte < 256; ++byte)
        table[byte] = upper[byte - 128];
    return table;
}

// A code page Qt can convert is accepted only when it is single-byte: the 256 byte values in a
// row must decode, without error, to 256 UTF-16 units.
std::unique_ptr<CodePage> fromQtConverter(const QString& name)
{
    // QStringDecoder takes the name as a C string. Stateless keeps each call independent of input
    // fed to earlier calls.
    QStringDecoder decoder(name.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return nullptr;
    char allBytes[256];
    for (int byte = 0; byte < 256; ++byte)
        allBytes[byte] = char(byte);
    const QString decoded = decoder(QByteArrayView(allBytes, 256));
    // A count other than 256 means some byte did not decode to exactly one UTF-16 unit, so the
    // code page cannot be a byte-per-unit table.
    if (decoder.hasError() || decoded.size() != 256)
        return nullptr;
    std::array<char16_t, 256> table {};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = decoded.at(byte).unicode();
    // Named by decoder.name(), Qt's own name for the converter, which may differ from the name
    // asked for; setCodePage looks up that name before it keeps the page.
    return std::make_unique<CodePage>(QString::fromLatin1(decoder.name()), QString(), table);
}

// Every code page ever set stays alive here, so a pointer read by another thread never dangles.
struct Registry
{
    // Guards pages and the look-up-then-append in setCodePage; readers never take it.
    QMutex mutex;
    std::vector<std::unique_ptr<CodePage>> pages;
    // Atomic so decode, encode and canEncode can read it while setCodePage replaces it.
    std::atomic<const CodePage*> current = nullptr;

    Registry()
    {
        pages.push_back(std::make_unique<CodePage>(QStringLiteral("windows-1251"), QStringLiteral("cp1251"), withAsciiLowerHalf(windows1251)));
        pages.push_back(std::make_unique<CodePage>(QStringLiteral("windows-1252"), QStringLiteral("cp1252"), withAsciiLowerHalf(windows1252)));
        // The first page pushed, windows-1251, is the default, so current is never null once the
        // registry exists.
        current = pages.front().get();
    }

    const CodePage* find(const QString& name) const
    {
        for (const auto& page : pages) {
            if (page->isCalled(name))
                return page.get();
        }
        return nullptr;
    }
};

Registry& registry()
{
    // A function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe.
    static Registry instance;
    return instance;
}

const CodePage& currentPage()
{
    // Acquire pairs with the release store in setCodePage, so the tables of a newly published page
    // are seen complete. No null check is needed because the constructor sets current.
    return *registry().current.load(std::memory_order_acquire);
}

} // namespace

bool AnsiCodec::setCodePage(const QString& name)
{
    Registry& reg = registry();
    // Trimmed before any look-up, so " cp1252 " selects the built-in page.
    const QString wanted = name.trimmed();
    QMutexLocker lock(&reg.mutex);
    const CodePage* page = reg.find(wanted);
    if (!page) {
        auto made = fromQtConverter(wanted);
        if (!made)
            return false;
        // When Qt resolves the name to a page already registered under its Qt name, that page is
        // reused and the new one is dropped, so repeated calls do not add copies.
        page = reg.find(made->name);
        if (!page) {
            page = made.get();
            reg.pages.push_back(std::move(made));
        }
    }
    // Stored last, after the page is complete and owned by pages.
    reg.current.store(page, std::memory_order_release);
    return true;
}

QString AnsiCodec::codePage()
{
    return currentPage().name;
}

// The output has one unit per byte, so the string is sized once and left uninitialised, since
// every unit is then written.
QString AnsiCodec::decode(QByteArrayView bytes)
{
    const CodePage& page = currentPage();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = page.toUnicode[quint8(bytes[i])];
    return text;
}

// The output is never longer than the input, because a surrogate pair becomes one byte; "a" plus a
// pair is 3 units in and 2 bytes out, hence the truncate.
QByteArray AnsiCodec::encode(QStringView text)
{
    const CodePage& page = currentPage();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i; // no single-byte code page holds a character outside the BMP
            bytes[n++] = replacement;
        } else {
            // A lone surrogate, or a high surrogate at the very end, is looked up like any other
            // unit.
            const qint16 byte = page.fromUnicode[unit];
            bytes[n++] = byte < 0 ? replacement : char(byte);
        }
    }
    bytes.truncate(n);
    return bytes;
}

// Tests each UTF-16 unit on its own and stops at the first one without a byte; empty text gives
// true.
bool AnsiCodec::canEncode(QStringView text)
{
    const CodePage& page = currentPage();
    for (const QChar c : text) {
        if (page.fromUnicode[c.unicode()] < 0)
            return false;
    }
    return true;
}

} // namespace kelvaro
