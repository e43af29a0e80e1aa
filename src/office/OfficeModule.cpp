// The entry point of libkelvaro-office.so: its writers, for the core's loader.
#include "XlsCompoundFile.h"
#include "XlsxWorkbook.h"

#include "export/OfficeWriters.h"

extern "C" __attribute__((visibility("default"))) const void* kelvaro_office_writers()
{
    static const kelvaro::OfficeWriters writers{&kelvaro::WriteXlsCompoundFile, &kelvaro::WriteXlsxWorkbook};
    return &writers;
}
