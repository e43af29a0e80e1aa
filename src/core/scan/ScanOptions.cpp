/*
 * Builds the table that pairs each option check box's control name with the ScanOptions member it
 * sets, and turns the bitrate text into a number. The table is a function-local static array,
 * built once on the first call, and the returned span points into it for the life of the program.
 */
#include "scan/ScanOptions.h"

namespace kelvaro {

std::span<const OptionBox> OptionBoxes()
{
// The macro makes both the control name string and the member pointer from one name, so the two
// cannot drift apart.
#define KELVARO_BOX(name) OptionBox{#name, &ScanOptions::name}
    static const OptionBox boxes[] = {
        KELVARO_BOX(chbAutoMaskPath),
        KELVARO_BOX(chbTimeLeadZero),
        KELVARO_BOX(chbVBRView),
        KELVARO_BOX(chbHighlightBitr),
        KELVARO_BOX(chbExtModeInfo),
        KELVARO_BOX(chbTracksPropusk),
        KELVARO_BOX(chbGetNamesToComments),
        KELVARO_BOX(chbSizeA),

        KELVARO_BOX(chbDirName),
        KELVARO_BOX(chbFileName),
        KELVARO_BOX(chbImgNameInCue),
        KELVARO_BOX(cbTrkLeadZero),

        KELVARO_BOX(chbArt_v1),
        KELVARO_BOX(chbAlb_v1),
        KELVARO_BOX(chbYear_v1),
        KELVARO_BOX(chbNumber_v1),
        KELVARO_BOX(chbTitle_v1),
        KELVARO_BOX(chbGenre1),
        KELVARO_BOX(chbComment_v1),
        KELVARO_BOX(chbArt_v2),
        KELVARO_BOX(chbAlb_v2),
        KELVARO_BOX(chbYear_v2),
        KELVARO_BOX(chbNumber_v2),
        KELVARO_BOX(chbTitle_v2),
        KELVARO_BOX(chbGenre2),
        KELVARO_BOX(chbComment_v2),
        KELVARO_BOX(chbUrl_v2),

        KELVARO_BOX(chbMix_Art_1),
        KELVARO_BOX(chbMix_Alb_1),
        KELVARO_BOX(chbMix_Year_1),
        KELVARO_BOX(chbMix_Genre_1),
        KELVARO_BOX(chbMix_Comm_1),
        KELVARO_BOX(chbMix_Art_2),
        KELVARO_BOX(chbMix_Alb_2),
        KELVARO_BOX(chbMix_Year_2),
        KELVARO_BOX(chbMix_Genre_2),
        KELVARO_BOX(chbMix_Comm_2),
        KELVARO_BOX(chbMix_Url_2),
        KELVARO_BOX(chbMix_Mode),
        KELVARO_BOX(chbMix_Codec),
        KELVARO_BOX(chbMix_Media),
        KELVARO_BOX(chbMix_Bitrate),
    };
#undef KELVARO_BOX
    return boxes;
}

int ScanOptions::bitrateThreshold() const
{
    bool ok = false;
    const int value = edBitrValue.toInt(&ok);
    // Any text toInt rejects, the empty text included, gives 128; "96" gives 96.
    return ok ? value : 128;
}

} // namespace kelvaro
