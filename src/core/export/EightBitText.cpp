/*
 * Encodes text with AnsiCodec when every character fits, otherwise as UTF-8 behind the three-byte
 * byte order mark.
 */
#include "export/EightBitText.h"

#include "io/AnsiCodec.h"

namespace kelvaro {

QByteArray EightBitFileBytes(const QString& text)
{
    if (AnsiCodec::canEncode(text))
        return AnsiCodec::encode(text);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace kelvaro
