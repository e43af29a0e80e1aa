// Settings.ini: encodings, sections and keys read back, and one write so the line bookkeeping
// of an odd file is exercised too (nothing is saved).
#include "FuzzInput.h"
#include "io/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kelvaro::IniFile ini(kelvaro::fuzz::InputFile(data, size, QStringLiteral(".ini")));
    const QStringList sections = ini.sections();
    for (const QString& section : sections) {
        for (const QString& key : ini.keys(section))
            (void)ini.readInt(section, key, 0);
    }
    ini.writeString(sections.value(0, QStringLiteral("Main")), QStringLiteral("Key"), QStringLiteral("a\r\nb"));
    ini.eraseSection(sections.value(1));
    (void)ini.readString(QStringLiteral("Main"), QStringLiteral("Key"));
    return 0;
}
