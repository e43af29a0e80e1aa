#pragma once

#include "names/ValueFormat.h"

#include <QString>
#include <QStringList>

#include <span>

namespace kelvaro {

// Every option the album analysis reads, as one value taken when a scan or rescan starts. The
// GUI fills it from its option controls, the CLI from Settings.ini; the members carry the names
// of the controls they come from, and their defaults are the controls' defaults.
struct ScanOptions {
    // Page "Сканер".
    QString cbGetAlbFromPath = QStringLiteral("%B - %Y - %A"); // the generator mask shown
    QStringList generatorMasks{QStringLiteral("%B - %Y - %A")}; // the items of cbGetAlbFromPath
    bool chbAutoMaskPath = true;
    TimeFormat rgFormatTime = TimeFormat::HoursMinutesSeconds;
    bool chbTimeLeadZero = false;
    SizeFormat rgFormatSize = SizeFormat::Megabytes;
    SizeRounding cbbRoundSize = SizeRounding::Hundredths;
    bool chbVBRView = false;
    int rgTrkExtReg = 1; // extension case of track names: 0 as is, 1 lower, 2 upper
    bool chbHighlightBitr = false;
    QString edBitrValue = QStringLiteral("128"); // digits only; empty counts as "128"
    bool chbExtModeInfo = true;
    bool chbTracksPropusk = true;
    bool chbGetNamesToComments = true;
    bool chbSizeA = true;
    int cbFormatDate = 0; // 0 dd/mm/yy, 1 dd/mm/yyyy, 2 dd/mmm/yy, 3 dd/mmmm/yy, 4 dd/mmm/yyyy, 5 dd/mmmm/yyyy

    // Page "Проверка имён".
    bool chbDirName = true;
    bool chbFileName = true;
    bool chbImgNameInCue = true;
    QString cbbAlbNameMasks = QStringLiteral("%B - %Y - %A");
    QString cbbTrkNameMasks = QStringLiteral("%N - %T");
    QString cbImageNameMasks = QStringLiteral("%B - %Y - %A");
    bool cbTrkLeadZero = true;

    // Page "Проверка тэгов": which tag fields must be present.
    bool chbArt_v1 = true;
    bool chbAlb_v1 = true;
    bool chbYear_v1 = true;
    bool chbNumber_v1 = true;
    bool chbTitle_v1 = true;
    bool chbGenre1 = false;
    bool chbComment_v1 = false;
    bool chbArt_v2 = true;
    bool chbAlb_v2 = true;
    bool chbYear_v2 = true;
    bool chbNumber_v2 = true;
    bool chbTitle_v2 = true;
    bool chbGenre2 = true;
    bool chbComment_v2 = false;
    bool chbUrl_v2 = false;

    // Page "Mix && Various": which mixed values count toward the M code.
    bool chbMix_Art_1 = true;
    bool chbMix_Alb_1 = true;
    bool chbMix_Year_1 = true;
    bool chbMix_Genre_1 = true;
    bool chbMix_Comm_1 = true;
    bool chbMix_Art_2 = true;
    bool chbMix_Alb_2 = true;
    bool chbMix_Year_2 = true;
    bool chbMix_Genre_2 = true;
    bool chbMix_Comm_2 = true;
    bool chbMix_Url_2 = true;
    bool chbMix_Mode = true;
    bool chbMix_Codec = true;
    bool chbMix_Media = true;
    bool chbMix_Bitrate = true;

    // Top panel.
    QString edID;   // DISC ID for every album when not empty
    QString edNote;

    // The bitrate threshold in kbit/s: the digits of edBitrValue, 128 when empty.
    int bitrateThreshold() const;
};

// Every option check box the analysis reads: its control name and the member it sets. Where
// Settings.ini keeps it is the settings table's business (MainSettings).
struct OptionBox {
    const char* objectName;
    bool ScanOptions::*option;
};
std::span<const OptionBox> OptionBoxes();

} // namespace kelvaro
