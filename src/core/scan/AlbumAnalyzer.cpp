/*
 * Analyses one album folder into one table row. AnalyzeAlbum lists the folder once, collects its
 * audio files, derives artist, album and year from the path through the generator masks, and
 * detects a CUE image. readTracks then reads every file into an Album and gathers each track's
 * values into per-column lists. writeRow reduces those lists to cell texts with yellow shading,
 * and turns the Album's cleared flags into the letter codes of the Errors column. The Album is
 * made fresh for every call; the path mask list and the broken-mask callback outlive it, and
 * readTracks must run before writeRow.
 */
#include "scan/AlbumAnalyzer.h"

#include "io/NativePath.h"
#include "names/DateFormat.h"
#include "names/NameChecks.h"
#include "names/PathGenerator.h"
#include "names/ValueFormat.h"
#include "scan/AudioFiles.h"
#include "scan/CueSheet.h"
#include "scan/FolderExtras.h"
#include "scan/SortedTextList.h"
#include "scan/TrackInfo.h"
#include "scan/ValueReduction.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace kelvaro {

namespace {

// Compared with a track's codec and with the album's reduced media. A WAV track is not expected to
// carry v2 tags, and a WAV album is not faulted for empty tag columns.
const QString WavMedia = QStringLiteral("WAV");

// A track that lacks more than this share of the audio it states is damaged; less is left to
// rounding in the encoders' own counts.
constexpr double DamagedShare = 0.01;

// A cell with a colour rule: yellow when flagged, the normal colour otherwise.
CellShade shade(bool yellow)
{
    return yellow ? CellShade::Yellow : CellShade::Normal;
}

// Drops as many trailing characters as FileExtension reports for the name; only the hint lines use
// it.
QString withoutExtension(const QString& fileName)
{
    return fileName.chopped(FileExtension(fileName).size());
}

} // namespace

// Everything the analysis learns about one album; made fresh for every call.
struct AlbumAnalyzer::Album {
    QString path;
    std::optional<quint64> device; // of the album folder, as its listing found it
    // These flags start true and are only cleared by the checks; writeRow turns each cleared one
    // into a code: G, F, T, V1, V2, M, B or C.
    bool generatorOk = true;
    bool folderNameOk = true;
    bool fileNamesOk = true;
    bool tags1Ok = true;
    bool tags2Ok = true;
    bool uniformOk = true;
    // Both are worked out in writeRow from trackNumbers and lastTrackNumber, and feed the N code.
    bool numberingInOrder = true;
    bool numberingMismatch = false;
    bool bitrateOk = true;
    bool cueImageOk = true;
    bool imageMode = false;
    bool lossless = false;
    // Tracks that are not valid or are damaged beyond DamagedShare; any count above 0 gives the E
    // code.
    int invalidCount = 0;
    int fileCount = 0;
    double totalDuration = 0;
    qint64 totalSize = 0;
    // The folder's own size, shown instead of totalSize when chbSizeA is set.
    quint64 folderSize = 0;
    // Summed over the tracks read, but divided by fileCount, the listed count, in writeRow.
    qint64 bitrateSum = 0;
    // The number of the last track read, 0 when it had none; writeRow compares it with the count
    // of numbered tracks.
    int lastTrackNumber = 0;
    // Only the last track's v2 genre is kept; writeRow treats the Genre2 column as missing when it
    // is empty.
    QString lastGenre2;

    SortedTextList files {SortedTextList::Duplicates::Exact};
    // Each list takes one value per track and is reduced by ReduceValues to a single text or a mix
    // marker. A size above 1 of bitrates means the tracks differ in bitrate.
    SortedTextList codecs, encoders, modes, bitrates, bitrateTypes;
    SortedTextList artists1, albums1, years1, genres1, comments1;
    SortedTextList artists2, albums2, years2, genres2, comments2, urls2;
    QList<int> trackNumbers;
    // One line per track; replaced by the sheet's titles in image mode.
    QStringList hintLines;

    TGenInfoFromFolder generated;
    TCUEInfo cue;
    bool covers = false;
    bool log = false;
    bool video = false;
};

// m_volumes answers disc-identifier queries unless m_scanVolumes is set, as writeRow shows.
AlbumAnalyzer::AlbumAnalyzer(const VolumeQuery& volumes)
    : m_volumes(volumes)
{
}

// Silently drops the error when no callback is set.
void AlbumAnalyzer::reportBrokenMask(const std::optional<MaskError>& error) const
{
    if (error && m_brokenMask)
        m_brokenMask(*error);
}

// The empty check also forces a build on the first call, when the masks may equal the still-empty
// cached source.
const QStringList& AlbumAnalyzer::pathMaskList(const QStringList& generatorMasks)
{
    // The list only changes when the user edits the generator masks, so it is kept between albums.
    if (generatorMasks != m_pathMaskSource || m_pathMaskList.isEmpty()) {
        m_pathMaskSource = generatorMasks;
        m_pathMaskList = BuildPathMaskList(generatorMasks);
    }
    return m_pathMaskList;
}

// Returns no row when the folder is gone, holds no audio file, or is not native and none of its
// tracks could be read.
std::optional<AlbumRowUpdate> AlbumAnalyzer::AnalyzeAlbum(const QString& albumPath, const ScanOptions& options,
                                                         const StopFlag& stop, std::optional<FolderSnapshot::Listed> listing)
{
    // The folder is listed once; every step below reads that listing.
    const FolderSnapshot folder = FolderSnapshot::Take(albumPath, std::move(listing));
    if (!folder.exists())
        return std::nullopt;

    Album album;
    album.path = albumPath;
    // The device stays unset when the snapshot has no id; DiscIdentifier then works without it.
    if (folder.id())
        album.device = folder.id()->first;
    CollectAudioFiles(folder, m_masks, album.files, stop);
    if (album.files.isEmpty())
        return std::nullopt;
    album.fileCount = album.files.size();

    album.generated = GenerateFromPath(albumPath, pathMaskList(options.generatorMasks), options.cbGetAlbFromPath.trimmed(),
                                       options.chbAutoMaskPath);
    reportBrokenMask(album.generated.Error);

    // One audio file beside a CUE sheet is an image of the whole disc.
    if (album.fileCount == 1) {
        // Only the first sheet is read when several exist. cueImageOk is cleared only when
        // chbImgNameInCue is set and the image file named in the sheet is not found beside it.
        const QStringList sheets = ListFiles(folder, QStringLiteral("*.cue"));
        if (!sheets.isEmpty()) {
            album.imageMode = true;
            ReadCueSheet(sheets.first(), album.cue);
            const QString sheetFolder = QFileInfo(sheets.first()).absolutePath();
            if (options.chbImgNameInCue && FindCueImage(sheetFolder, album.cue.CueImageFile, &folder).isEmpty())
                album.cueImageOk = false;
        }
    }

    album.covers = HasCovers(folder);
    album.log = HasLog(folder);
    album.video = HasVideo(folder);
    album.folderSize = AlbumFolderSize(folder);

    if (options.chbDirName) {
        const MaskCheck check = CheckFolderName(albumPath, options.cbbAlbNameMasks);
        reportBrokenMask(check.error);
        album.folderNameOk = check.ok;
    }

    // A listing the search took may have outlived its folder, which its tracks tell.
    if (readTracks(album, options) == 0 && !IsNativeFolder(albumPath))
        return std::nullopt;

    AlbumRowUpdate row;
    writeRow(album, options, row);
    return row;
}

// Returns the number of files actually read, which may be below fileCount. One TScanTrackInfo is
// reused for every file.
int AlbumAnalyzer::readTracks(Album& album, const ScanOptions& options)
{
    int found = 0;
    const int threshold = options.bitrateThreshold();
    const auto extensionCase = static_cast<ExtensionCase>(options.rgTrkExtReg);
    TScanTrackInfo t;
    for (const QString& file : album.files.items()) {
        if (!m_tracks.ReadTrack(file, options.chbExtModeInfo, t))
            continue; // gone since it was listed: neither read nor counted
        ++found;

        // A file cut short counts with the unreadable ones, and its hint line says how much
        // of it is missing.
        const bool damaged = t.MissingShare > DamagedShare;
        // E.g. a track with MissingShare 0.02 is damaged, one with 0.005 is not.
        if (!t.Valid || damaged)
            ++album.invalidCount;
        album.totalDuration += t.Duration;
        album.totalSize += t.FileSize;
        if (options.chbGetNamesToComments) {
            // A damaged track with MissingShare 0.237 gets " [повреждён: 24 %]" after its time,
            // from qRound(23.7).
            QString line = withoutExtension(t.FileName) + QStringLiteral(" [") + FormatHMMSS(t.Duration) + u']';
            if (damaged)
                line += QStringLiteral(" [повреждён: %1 %]").arg(qRound(t.MissingShare * 100));
            album.hintLines.append(line);
        }
        // Once set, lossless stays set, and v1Expected is false for this and every later track;
        // earlier tracks were already checked against v1.
        if (IsLosslessCodec(t.Codec))
            album.lossless = true;

        if (options.chbFileName) {
            // Images are checked against the image name masks without the leading-zero rule, and
            // their titles come from the sheet rather than the file name.
            MaskCheck check = album.imageMode
                                  ? CheckFileName(t.FileName, options.cbImageNameMasks, extensionCase, false)
                                  : CheckFileName(t.FileName, options.cbbTrkNameMasks, extensionCase, options.cbTrkLeadZero);
            reportBrokenMask(check.error);
            const QString& titles = album.imageMode ? album.cue.CueTrackTitles : t.FileName;
            if (!check.ok || IsDefaultTrackName(titles))
                album.fileNamesOk = false;
        }

        album.codecs.add(t.Codec);
        album.encoders.add(t.Encoder);
        album.modes.add(t.Mode);

        // A bitrate equal to the threshold also counts as too low: with threshold 128, a 128
        // kbit/s track clears bitrateOk.
        if (options.chbHighlightBitr && threshold >= t.Bitrate)
            album.bitrateOk = false;
        album.bitrateSum += t.Bitrate;
        album.bitrates.add(QString::number(t.Bitrate));
        if (!t.BitrateType.isEmpty())
            album.bitrateTypes.add(t.BitrateType);

        // A present value joins its set; a missing one counts against the tags when its box is
        // checked and the file is expected to carry that tag group.
        auto gather = [](SortedTextList& list, const QString& value, bool required, bool expected, bool& tagsOk) {
            // A present value always joins its list, even when its box is unchecked.
            if (!value.isEmpty())
                list.add(value);
            else if (required && expected)
                tagsOk = false;
        };

        // v1 tags are not expected on images and lossless files: their v1 columns come from the
        // sheet or stay empty.
        const bool v1Expected = !album.imageMode && !album.lossless;
        gather(album.artists1, t.Artist1, options.chbArt_v1, v1Expected, album.tags1Ok);
        gather(album.albums1, t.Album1, options.chbAlb_v1, v1Expected, album.tags1Ok);
        gather(album.years1, t.Year1, options.chbYear_v1, v1Expected, album.tags1Ok);
        gather(album.comments1, t.Comment1, options.chbComment_v1, v1Expected, album.tags1Ok);
        // Genre1 is gathered but never required here; the check below applies and also rejects
        // placeholder genres.
        gather(album.genres1, t.Genre1, false, v1Expected, album.tags1Ok);
        if (options.chbGenre1 && v1Expected && (t.Genre1.isEmpty() || IsPlaceholderGenre(t.Genre1)))
            album.tags1Ok = false;
        if (options.chbNumber_v1 && v1Expected && t.Track1 == 0)
            album.tags1Ok = false;

        // WAV files carry no tags at all.
        const bool v2Expected = t.Codec != WavMedia;
        // v2Expected is false only when the track's codec is exactly "WAV".
        gather(album.artists2, t.Artist2, options.chbArt_v2, v2Expected, album.tags2Ok);
        gather(album.albums2, t.Album2, options.chbAlb_v2, v2Expected, album.tags2Ok);
        gather(album.years2, t.Year2, options.chbYear_v2, v2Expected, album.tags2Ok);
        gather(album.genres2, t.Genre2, options.chbGenre2, v2Expected, album.tags2Ok);
        gather(album.comments2, t.Comment2, options.chbComment_v2, v2Expected, album.tags2Ok);
        gather(album.urls2, t.Url2, options.chbUrl_v2, v2Expected, album.tags2Ok);
        // Images are exempt because their track numbers come from the sheet.
        if (options.chbNumber_v2 && v2Expected && !album.imageMode && t.Track2.isEmpty())
            album.tags2Ok = false;
        album.lastGenre2 = t.Genre2;

        if (options.chbTracksPropusk) {
            // The v1 number wins; the v2 text is parsed only when it is 0. A track with no number
            // is not appended, yet still sets lastTrackNumber to 0.
            int n = t.Track1;
            if (n == 0)
                n = ParseTrackNumber(t.Track2);
            if (n != 0)
                album.trackNumbers.append(n);
            album.lastTrackNumber = n;
        }
    }
    return found;
}

// Order matters: the media reduction may set lossless, which the Note column and the V1 code then
// read.
void AlbumAnalyzer::writeRow(Album& album, const ScanOptions& options, AlbumRowUpdate& row) const
{
    // The hint lists the tracks with their times, or an image's titles from its sheet.
    if (options.chbGetNamesToComments && album.imageMode)
        album.hintLines = album.cue.CueTrackTitles.split(u'\r', Qt::SkipEmptyParts);
    row.errorsHint = options.chbGetNamesToComments ? album.hintLines.join(u'\n') : QString();

    // m_scanVolumes, when set, replaces the volumes given to the constructor.
    const VolumeQuery& volumes = m_scanVolumes ? *m_scanVolumes : m_volumes;
    row.set(ColumnKey::DiscId, DiscIdentifier(options.edID, volumes, album.path, album.device));
    row.set(ColumnKey::Date, FormatScanDateToday(options.cbFormatDate));
    row.set(ColumnKey::Path, album.path);

    const QString media = ReduceValues(album.codecs, MixMarker::Mix);
    if (IsLosslessCodec(media))
        album.lossless = true;
    // An empty result counts as mixed as well, so a missing codec also shades the cell.
    const bool mediaMixed = media == MixText || media.isEmpty();
    row.set(ColumnKey::Media, media, shade(mediaMixed));
    if (mediaMixed && options.chbMix_Media)
        album.uniformOk = false;

    row.set(ColumnKey::Note, ContentsText(album.imageMode, album.lossless, album.covers, album.log, album.video));

    auto fromPath = [&](ColumnKey key, const QString& value) {
        row.set(key, value, shade(value.isEmpty()));
        if (value.isEmpty())
            album.generatorOk = false;
    };
    fromPath(ColumnKey::ArtistPath, album.generated.Artist);
    fromPath(ColumnKey::AlbumPath, album.generated.Album);
    fromPath(ColumnKey::YearPath, album.generated.Year);

    // Chooses between the folder's size on disk and the sum of the tracks' own sizes.
    const qint64 size = options.chbSizeA ? static_cast<qint64>(album.folderSize) : album.totalSize;
    row.set(ColumnKey::Size, FormatSizeText(size, options.rgFormatSize, options.cbbRoundSize), CellShade::Normal);
    row.set(ColumnKey::Time, FormatDurationText(album.totalDuration, options.rgFormatTime, options.chbTimeLeadZero),
            CellShade::Normal);

    // TRACKS: the count, the unreadable files, and whether the numbering runs 1, 2, 3 ...
    QString tracks;
    bool tracksYellow = false;
    // E.g. 12 listed files with 2 invalid gives "12 [Invalid: 2]" in yellow.
    if (album.invalidCount > 0) {
        tracks = QStringLiteral("%1 [Invalid: %2]").arg(album.fileCount).arg(album.invalidCount);
        tracksYellow = true;
    } else if (album.imageMode && album.cue.CueTrackCount >= 1) {
        tracks = QString::number(album.cue.CueTrackCount);
    } else {
        tracks = QString::number(album.fileCount);
    }
    // E.g. numbers 1, 2, 4 fail at the third place, where 3 is due. Numbers 1, 2, 3 followed by an
    // unnumbered track leave lastTrackNumber 0 against a count of 3, a mismatch.
    if (options.chbTracksPropusk && !album.imageMode) {
        if (album.trackNumbers.isEmpty()) {
            tracksYellow = true;
        } else {
            for (qsizetype i = 0; i < album.trackNumbers.size(); ++i) {
                if (album.trackNumbers[i] != i + 1)
                    album.numberingInOrder = false;
            }
            album.numberingMismatch = album.trackNumbers.size() != album.lastTrackNumber;
            // Also yellow when some track is invalid, even if the numbering runs cleanly.
            tracksYellow = !album.numberingInOrder || album.numberingMismatch || album.invalidCount > 0;
        }
    }
    row.set(ColumnKey::Tracks, tracks, shade(tracksYellow));

    const QString mode = ReduceValues(album.modes, MixMarker::Mix);
    const bool modeMixed = mode == MixText || mode.isEmpty();
    row.set(ColumnKey::Mode, mode, shade(modeMixed));
    if (modeMixed && options.chbMix_Mode)
        album.uniformOk = false;

    const QString codec = CodecPrefix(media) + ReduceEncoders(album.encoders);
    const bool codecMixed = codec == MixText || codec.isEmpty();
    row.set(ColumnKey::Codec, codec, shade(codecMixed));
    if (codecMixed && options.chbMix_Codec)
        album.uniformOk = false;

    // Integer division: 320, 320 and 256 over 3 files give 896 / 3 = 298.
    const qint64 average = album.bitrateSum > 0 ? album.bitrateSum / album.fileCount : 0;
    const QString type = ReduceValues(album.bitrateTypes, MixMarker::Mix);
    const QString value = QString::number(average);
    QString bitrate;
    // With chbVBRView a VBR album shows just "VBR"; other types show type and average, e.g. "CBR
    // 320".
    if (options.chbVBRView)
        bitrate = type == QLatin1String("VBR") ? type : type + u' ' + value;
    else
        bitrate = type.isEmpty() ? value : type + u' ' + value;
    bool bitrateYellow = false;
    // CBR tracks with more than one distinct bitrate count as mixed, like a mix of types.
    if (type == MixText || (type == QLatin1String("CBR") && album.bitrates.size() > 1)) {
        bitrateYellow = true;
        if (options.chbMix_Bitrate) {
            album.uniformOk = false;
            album.bitrateOk = false;
        }
    } else if (options.chbHighlightBitr && options.bitrateThreshold() >= average) {
        bitrateYellow = true;
        album.bitrateOk = false;
    }
    row.set(ColumnKey::Bitrate, bitrate, shade(bitrateYellow));
    row.set(ColumnKey::BitrType, type, shade(bitrateYellow));
    row.set(ColumnKey::BitrValue, value, shade(bitrateYellow));

    // A tag column: yellow when mixed or empty; mixed values count toward M when their box is
    // checked, missing ones toward V1/V2 when theirs is (WAV albums have no tags to miss).
    const bool wav = media == WavMedia;
    auto tagColumn = [&](ColumnKey key, const QString& text, MixMarker marker, bool mixBox, bool requiredBox, bool& tagsOk) {
        // Mixed means the text equals the marker of this column, e.g. the various-artists marker
        // for artists.
        const bool mixed = text == MarkerText(marker);
        row.set(key, text, shade(mixed || text.isEmpty()));
        if (mixed && mixBox)
            album.uniformOk = false;
        if (text.isEmpty() && requiredBox && !wav)
            tagsOk = false;
    };
    // The caller decides what counts as missing: the reduced value for Genre1, the last track's
    // genre for Genre2.
    auto genreColumn = [&](ColumnKey key, const QString& text, bool mixBox, bool requiredBox, bool missing, bool& tagsOk) {
        const bool mixed = text == MixText;
        row.set(key, text, shade(mixed || text.isEmpty() || IsPlaceholderGenre(text)));
        if (mixed && mixBox)
            album.uniformOk = false;
        if (requiredBox && !wav && missing)
            tagsOk = false;
    };

    QString artist1, album1, year1, genre1, comment1;
    // Images take their v1 columns from the sheet instead of the tracks.
    if (album.imageMode) {
        artist1 = album.cue.CuePerformer;
        album1 = album.cue.CueTitle;
        year1 = album.cue.CueDate;
        genre1 = album.cue.CueGenre;
        comment1 = album.cue.CueComment;
    } else {
        artist1 = ReduceValues(album.artists1, MixMarker::VariousArtists);
        album1 = ReduceValues(album.albums1, MixMarker::VariousAlbum);
        year1 = ReduceValues(album.years1, MixMarker::Mix);
        genre1 = album.genres1.isEmpty() ? QStringLiteral("Other") : ReduceValues(album.genres1, MixMarker::Mix);
        comment1 = ReduceValues(album.comments1, MixMarker::Mix);
    }
    tagColumn(ColumnKey::Artist1, artist1, MixMarker::VariousArtists, options.chbMix_Art_1, options.chbArt_v1, album.tags1Ok);
    tagColumn(ColumnKey::Album1, album1, MixMarker::VariousAlbum, options.chbMix_Alb_1, options.chbAlb_v1, album.tags1Ok);
    tagColumn(ColumnKey::Year1, year1, MixMarker::Mix, options.chbMix_Year_1, options.chbYear_v1, album.tags1Ok);
    genreColumn(ColumnKey::Genre1, genre1, options.chbMix_Genre_1, options.chbGenre1,
                genre1.isEmpty() || IsPlaceholderGenre(genre1), album.tags1Ok);
    tagColumn(ColumnKey::Comment1, comment1, MixMarker::Mix, options.chbMix_Comm_1, options.chbComment_v1, album.tags1Ok);

    tagColumn(ColumnKey::Artist2, ReduceValues(album.artists2, MixMarker::VariousArtists), MixMarker::VariousArtists,
              options.chbMix_Art_2, options.chbArt_v2, album.tags2Ok);
    tagColumn(ColumnKey::Album2, ReduceValues(album.albums2, MixMarker::VariousAlbum), MixMarker::VariousAlbum,
              options.chbMix_Alb_2, options.chbAlb_v2, album.tags2Ok);
    tagColumn(ColumnKey::Year2, ReduceValues(album.years2, MixMarker::Mix), MixMarker::Mix, options.chbMix_Year_2,
              options.chbYear_v2, album.tags2Ok);
    const QString genre2 = ReduceValues(album.genres2, MixMarker::Mix);
    genreColumn(ColumnKey::Genre2, genre2, options.chbMix_Genre_2, options.chbGenre2,
                album.lastGenre2.isEmpty() || IsPlaceholderGenre(genre2), album.tags2Ok);
    tagColumn(ColumnKey::Comment2, ReduceValues(album.comments2, MixMarker::Mix), MixMarker::Mix, options.chbMix_Comm_2,
              options.chbComment_v2, album.tags2Ok);
    tagColumn(ColumnKey::Url, ReduceValues(album.urls2, MixMarker::Mix), MixMarker::Mix, options.chbMix_Url_2,
              options.chbUrl_v2, album.tags2Ok);

    // The codes keep a fixed order, G, F, T, V1, V2, M, N, B, E, C, joined by commas, e.g.
    // "T,V2,E".
    QStringList codes;
    if (!album.generatorOk)
        codes << QStringLiteral("G");
    if (!album.folderNameOk)
        codes << QStringLiteral("F");
    if (!album.fileNamesOk)
        codes << QStringLiteral("T");
    // V1 is reported for images only when the media is not WAV, and for other albums only when
    // they are not lossless.
    if (!album.tags1Ok && ((album.imageMode && !wav) || (!album.imageMode && !album.lossless)))
        codes << QStringLiteral("V1");
    if (!album.tags2Ok)
        codes << QStringLiteral("V2");
    if (!album.uniformOk)
        codes << QStringLiteral("M");
    if (options.chbTracksPropusk && !album.imageMode &&
        (album.trackNumbers.isEmpty() || !album.numberingInOrder || album.numberingMismatch))
        codes << QStringLiteral("N");
    if (options.chbHighlightBitr && !album.bitrateOk)
        codes << QStringLiteral("B");
    if (album.invalidCount > 0)
        codes << QStringLiteral("E");
    if (!album.cueImageOk)
        codes << QStringLiteral("C");
    row.set(ColumnKey::Errors, codes.join(u','));
}

} // namespace kelvaro
