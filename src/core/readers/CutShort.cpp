/*
 * Helpers for judging whether a file was cut short.
 */
#include "readers/CutShort.h"

#include "io/FileReader.h"

#include <algorithm>

namespace kelvaro {

QByteArray ReadTail(const FileReader& file, qint64 audioStart)
{
    const qint64 start = std::max<qint64>(audioStart, file.size() - TailCheckBytes);
    return file.read(start, file.size() - start);
}

double MissingShare(qint64 present, qint64 stated)
{
    if (stated <= 0 || present >= stated)
        return 0;
    // A present of 75 against a stated 100 gives 0.25, and a negative present counts as 0, giving
    // 1.
    return double(stated - std::max<qint64>(present, 0)) / double(stated);
}

} // namespace kelvaro
