#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kelvaro {

// The one place where 8-bit text (ID3v1 and converted tag texts, masks, CUE sheets, the 8-bit
// export files) becomes Unicode and back. The code page is process-wide and defaults to
// Windows-1251, the code page of the machines the program is made for.
//
// Both directions go through 256-entry and 64K-entry tables built once per code page, so
// conversion is a table look-up per character. Setting the code page swaps one atomic pointer
// to tables that are never freed, so a scan running on a worker thread may convert while the
// setting changes.
//
// Bytes a code page leaves undefined (0x98 in Windows-1251, 0x81, 0x8D, 0x8F, 0x90 and 0x9D in
// Windows-1252) decode to the C1 control of the same value (U+0098 ...) and encode back to that
// byte, as Windows does, so such bytes survive a round trip instead of turning into U+FFFD.
class AnsiCodec
{
public:
    // Windows-1251 and Windows-1252 are built in ("windows-1251" or "cp1251"); any other
    // single-byte code page is taken from Qt's converters when they know the name. Returns false
    // and keeps the current code page when the name is unknown or not a single-byte code page.
    static bool setCodePage(const QString& name);
    static QString codePage();

    static QString decode(QByteArrayView bytes);
    // A character the code page cannot hold becomes "?" (one per character, also for a
    // character outside the BMP that takes two UTF-16 units).
    static QByteArray encode(QStringView text);
    // True when encode() would keep every character.
    static bool canEncode(QStringView text);
};

} // namespace kelvaro
