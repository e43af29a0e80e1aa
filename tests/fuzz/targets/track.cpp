// The per-file step on any extension: the first byte picks the extension (also one without a
// reader), the rest is the file. A file renamed to the wrong extension is the everyday case.
#include "FuzzInput.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QStringList extensions {QStringLiteral(".mp3"), QStringLiteral(".ogg"), QStringLiteral(".ape"),
        QStringLiteral(".mpc"), QStringLiteral(".flac"), QStringLiteral(".wv"), QStringLiteral(".wma"),
        QStringLiteral(".wav"), QStringLiteral(".txt")};
    if (size == 0)
        return 0;
    kelvaro::fuzz::ReadTrackAs(data + 1, size - 1, extensions[data[0] % extensions.size()]);
    return 0;
}
