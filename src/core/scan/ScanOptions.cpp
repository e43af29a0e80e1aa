#include "scan/ScanOptions.h"

namespace kelvaro {

int ScanOptions::bitrateThreshold() const
{
    bool ok = false;
    const int value = edBitrValue.toInt(&ok);
    return ok ? value : 128;
}

} // namespace kelvaro
