#pragma once

#include <QByteArray>
#include <QString>

namespace kelvaro {

// The bytes of a CSV or TXT file: the text in the ANSI code page when every character fits,
// otherwise the whole text as UTF-8 behind a byte order mark, so that a name in a script the code
// page lacks is never turned into question marks. Spreadsheets and editors recognise the mark.
QByteArray EightBitFileBytes(const QString& text);

} // namespace kelvaro
