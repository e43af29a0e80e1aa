// The entry point of libkelvaro-disc.so: its functions, for the core's loader.
#include "CdDevices.h"
#include "HttpGet.h"

extern "C" __attribute__((visibility("default"))) const void* kelvaro_disc_access()
{
    static const kelvaro::DiscAccess access{&kelvaro::disc::EnumerateDrives, &kelvaro::disc::ReadDisc,
                                            &kelvaro::disc::HttpGet};
    return &access;
}
