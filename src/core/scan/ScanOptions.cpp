#include "scan/ScanOptions.h"

namespace kelvaro {

std::span<const OptionBox> OptionBoxes()
{
#define KELVARO_BOX(section, key, name) OptionBox{#name, section, key, &ScanOptions::name}
    static const OptionBox boxes[] = {
        KELVARO_BOX("Scaner", "AutoMask", chbAutoMaskPath),
        KELVARO_BOX(nullptr, nullptr, chbTimeLeadZero),
        KELVARO_BOX("Scaner", "OnlyVBR", chbVBRView),
        KELVARO_BOX("Scaner", "HighlightBitr", chbHighlightBitr),
        KELVARO_BOX("Scaner", "ExtModeInfo", chbExtModeInfo),
        KELVARO_BOX("Scaner", "LostTracksControl", chbTracksPropusk),
        KELVARO_BOX("Scaner", "TrackNamesToComments", chbGetNamesToComments),
        KELVARO_BOX("Scaner", "FullAlbumSize", chbSizeA),

        KELVARO_BOX("Names", "CheckForDirsName", chbDirName),
        KELVARO_BOX("Names", "CheckForTRacksName", chbFileName),
        KELVARO_BOX("Names", "CheckForImgNameInCue", chbImgNameInCue),
        KELVARO_BOX("Names", "LeadZero", cbTrkLeadZero),

        KELVARO_BOX("ControlTags", "Art1", chbArt_v1),
        KELVARO_BOX("ControlTags", "Alb1", chbAlb_v1),
        KELVARO_BOX("ControlTags", "Year1", chbYear_v1),
        KELVARO_BOX("ControlTags", "Number1", chbNumber_v1),
        KELVARO_BOX("ControlTags", "Title1", chbTitle_v1),
        KELVARO_BOX("ControlTags", "Genre1", chbGenre1),
        KELVARO_BOX("ControlTags", "Comment1", chbComment_v1),
        KELVARO_BOX("ControlTags", "Art2", chbArt_v2),
        KELVARO_BOX("ControlTags", "Alb2", chbAlb_v2),
        KELVARO_BOX("ControlTags", "Year2", chbYear_v2),
        KELVARO_BOX("ControlTags", "Number2", chbNumber_v2),
        KELVARO_BOX("ControlTags", "Title2", chbTitle_v2),
        KELVARO_BOX("ControlTags", "Genre2", chbGenre2),
        KELVARO_BOX("ControlTags", "Comment2", chbComment_v2),
        KELVARO_BOX("ControlTags", "Url", chbUrl_v2),

        KELVARO_BOX("Scaner", "Mix_In_Art_1", chbMix_Art_1),
        KELVARO_BOX("Scaner", "Mix_In_Alb_1", chbMix_Alb_1),
        KELVARO_BOX("Scaner", "Mix_In_Year_1", chbMix_Year_1),
        KELVARO_BOX("Scaner", "Mix_In_Genre_1", chbMix_Genre_1),
        KELVARO_BOX("Scaner", "Mix_In_Comm_1", chbMix_Comm_1),
        KELVARO_BOX("Scaner", "Mix_In_Art_2", chbMix_Art_2),
        KELVARO_BOX("Scaner", "Mix_In_Alb_2", chbMix_Alb_2),
        KELVARO_BOX("Scaner", "Mix_In_Year_2", chbMix_Year_2),
        KELVARO_BOX("Scaner", "Mix_In_Genre_2", chbMix_Genre_2),
        KELVARO_BOX("Scaner", "Mix_In_Comm_2", chbMix_Comm_2),
        KELVARO_BOX("Scaner", "Mix_In_Url_2", chbMix_Url_2),
        KELVARO_BOX("Scaner", "Mix_In_Mode", chbMix_Mode),
        KELVARO_BOX("Scaner", "Mix_In_Codec", chbMix_Codec),
        KELVARO_BOX("Scaner", "Mix_In_Media", chbMix_Media),
        KELVARO_BOX("Scaner", "Mix_In_Bitrate", chbMix_Bitrate),
    };
#undef KELVARO_BOX
    return boxes;
}

int ScanOptions::bitrateThreshold() const
{
    bool ok = false;
    const int value = edBitrValue.toInt(&ok);
    return ok ? value : 128;
}

} // namespace kelvaro
