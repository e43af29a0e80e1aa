// Mask compilation: the first byte picks the use and the lead-zero mode, the rest is the mask;
// whatever compiles is matched against a path and a name as the checks match them, and a broken
// mask gives its error.
#include "FuzzInput.h"
#include "names/MaskLanguage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using kelvaro::MaskUse;
    if (size == 0)
        return 0;
    const MaskUse uses[] = {MaskUse::Path, MaskUse::Folder, MaskUse::Name};
    const MaskUse use = uses[data[0] % 3];
    const bool leadZero = data[0] & 0x80;
    const QString mask = kelvaro::fuzz::InputText(data + 1, size - 1);
    kelvaro::MaskRegex compiled = kelvaro::CompileMask(mask, use, leadZero, QStringLiteral("^"), QStringLiteral("$"));
    if (compiled.error)
        return 0;
    const QString subjects[] = {kelvaro::BackslashPath(QStringLiteral("/mnt/music/Band - 1999 - Record (CD 1) [FLAC]")),
        QStringLiteral("01 - Intro.mp3")};
    for (const QString& subject : subjects) {
        for (bool found = compiled.regex.exec(subject); found; found = compiled.regex.findNext())
            (void)compiled.regex.groupText(compiled.regex.groupCount());
    }
    return 0;
}
