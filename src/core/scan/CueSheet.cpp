#include "scan/CueSheet.h"

#include "io/AnsiCodec.h"
#include "io/FileReader.h"
#include "io/NativePath.h"
#include "io/Regex.h"
#include "names/TextCase.h"
#include "scan/AlbumDiscovery.h"
#include "scan/SortedTextList.h"
#include "scan/ValueReduction.h"

#include <QStringDecoder>

#include <algorithm>

namespace kelvaro {

namespace {

// Real sheets are a few KiB, even with a hundred tracks and every REM line the rippers write.
// Whatever is named ".cue" is read no further than this, so a disc image or a runaway file
// given that name costs a bounded read and a bounded match.
constexpr qint64 MaxSheetBytes = 1024 * 1024;

// The sheet is matched as one text with a few patterns rather than parsed line by line. With
// every quantifier lazy, a pattern ending in an optional quote and CR takes the rest of a line
// after the keyword and one space: an opening quote stays in the capture, a closing one does
// not. Since "." crosses lines, a FILE line of another type (MP3, BINARY) runs on to the next
// line ending in a quote and WAVE.
struct CuePatterns {
    static constexpr Regex::Options Options {Regex::CaseInsensitive, Regex::Lazy, Regex::DotAll};

    Regex file {QStringLiteral("FILE \"(.*)\" WAVE\\r"), Options};
    Regex genre {QStringLiteral("REM GENRE \"?(.*)\"?\\r"), Options};
    Regex comment {QStringLiteral("REM COMMENT \"?(.*)\"?\\r"), Options};
    Regex date {QStringLiteral("REM DATE \"?(\\d\\d\\d\\d)\"?\\r"), Options};
    Regex title {QStringLiteral("TITLE \"?(.*)\"?\\r"), Options};
    Regex performer {QStringLiteral("PERFORMER \"?(.*)\"?\\r"), Options};
};

// Compiled once per thread: a Regex keeps its match state, and the scan runs on a worker.
CuePatterns& patterns()
{
    thread_local CuePatterns compiled;
    return compiled;
}

QString decodeSheet(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.sliced(2));
    return AnsiCodec::decode(bytes);
}

// The patterns end in CR, so every line must end in CR LF whatever the sheet was written with:
// CR LF, a lone LF or a lone CR each end a line, and a last line without a break gets one.
QString withCrLfLines(const QString& text)
{
    // Written through a pointer into room for the worst case, every unit a line end.
    QString lines(2 * text.size() + 2, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(lines.data());
    char16_t* const begin = out;
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = in + text.size();
    while (in < end) {
        const char16_t c = *in++;
        if (c == u'\r' || c == u'\n') {
            *out++ = u'\r';
            *out++ = u'\n';
            if (c == u'\r' && in < end && *in == u'\n')
                ++in;
        } else {
            *out++ = c;
        }
    }
    if (out != begin && out[-1] != u'\n') {
        *out++ = u'\r';
        *out++ = u'\n';
    }
    lines.truncate(out - begin);
    return lines;
}

QString withoutFirstQuote(QString text)
{
    const qsizetype quote = text.indexOf(u'"');
    if (quote >= 0)
        text.remove(quote, 1);
    return text;
}

QString withoutQuotes(QString text)
{
    return text.remove(u'"');
}

// A FILE match cannot end past the last quote-WAVE-CR of the sheet, so the search only sees the
// text up to there. Without the cut, every FILE line after that last terminator (a hostile sheet
// may hold thousands) would scan the whole rest of the text before failing.
QString fileSearchText(const QString& sheet)
{
    // The last '"' that starts the terminator, in any letter case.
    constexpr QStringView terminator = u"\" WAVE\r";
    for (qsizetype at = sheet.size() - terminator.size(); at >= 0; --at) {
        if (sheet[at] == u'"' && EqualCaseless(QStringView(sheet).sliced(at, terminator.size()), terminator))
            return sheet.left(at + terminator.size());
    }
    return QString();
}

} // namespace

bool MatchesWildcard(const QString& name, const QString& mask)
{
    if (mask.isEmpty() || mask == QLatin1StringView("*.*"))
        return true;
    const auto same = [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); };
    // Greedy matching that remembers the last "*" and lets it take one more character when the
    // rest fails: linear for one "*", never worse than name times mask.
    qsizetype n = 0, m = 0;
    qsizetype starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask.at(m) == u'*') {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask.at(m) == u'?' || same(mask.at(m), name.at(n)))) {
            ++m;
            ++n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask.at(m) == u'*')
        ++m;
    return m == mask.size();
}

QStringList ListFiles(const FolderSnapshot& folder, const QString& mask)
{
    QStringList files;
    for (const FolderSnapshot::Entry& entry : folder.entries()) {
        if (MatchesWildcard(entry.name, mask))
            files.append(folder.pathOf(entry));
    }
    return files;
}

QString FindCueImage(const QString& sheetFolder, const QString& image, const FolderSnapshot* listed)
{
    if (image.isEmpty())
        return QString();
    // Sheets written elsewhere may name the image with "\" separators.
    const QString exact = sheetFolder + u'/' + QString(image).replace(u'\\', u'/');
    const qsizetype slash = exact.lastIndexOf(u'/');
    const QString folder = exact.left(slash);
    const QString name = exact.mid(slash + 1);
    // The album's own listing knows its files, so the image beside the sheet costs no look.
    const bool inListing = listed && listed->exists() && listed->path() == folder;
    const auto isImage = [&](const FolderSnapshot::Entry& entry) { return entry.isFile && entry.name == name; };
    if (inListing ? std::any_of(listed->entries().begin(), listed->entries().end(), isImage) : IsNativeFile(exact))
        return exact;
    // Windows does not care about letter case, so a sheet written there may name "ALBUM.FLAC"
    // for "Album.flac".
    FolderSnapshot::Listing listedNow;
    const FolderSnapshot::Listing& entries = inListing ? listed->entries() : (listedNow = FolderEntries(folder));
    for (const FolderSnapshot::Entry& entry : entries) {
        if (entry.isFile && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return FolderSnapshot::PathIn(folder, entry.name);
    }
    return QString();
}

bool ReadCueSheet(const QString& file, TCUEInfo& info)
{
    return ReadCueSheet(FileReader(file), info);
}

bool ReadCueSheet(const FileReader& reader, TCUEInfo& info)
{
    if (!reader.isOpen())
        return false;
    const QString sheet = withCrLfLines(decodeSheet(reader.read(0, qMin(reader.size(), MaxSheetBytes))));
    CuePatterns& p = patterns();

    if (p.file.exec(fileSearchText(sheet)))
        info.CueImageFile = p.file.groupText(1);
    if (p.genre.exec(sheet))
        info.CueGenre = withoutQuotes(p.genre.groupText(1));
    if (p.comment.exec(sheet))
        info.CueComment = withoutQuotes(p.comment.groupText(1));
    if (p.date.exec(sheet))
        info.CueDate = p.date.groupText(1);

    // Album and track lines alike; performers differing only in letter case are one performer.
    SortedTextList performers;
    for (bool found = p.performer.exec(sheet); found; found = p.performer.findNext())
        performers.add(withoutFirstQuote(p.performer.groupText(1)));
    if (!performers.isEmpty())
        info.CuePerformer = ReduceValues(performers, MixMarker::VariousArtists);

    // The first TITLE is the album's, every further one a track's. A sheet without an album
    // title thus takes its first track title for the album and counts one track less.
    QString trackTitles;
    int trackCount = 0;
    if (p.title.exec(sheet)) {
        info.CueTitle = withoutFirstQuote(p.title.groupText(1));
        while (p.title.findNext()) {
            trackTitles += withoutQuotes(p.title.groupText(1)) + u'\r';
            ++trackCount;
        }
    }
    info.CueTrackTitles = trackTitles;
    info.CueTrackCount = trackCount;
    return true;
}

} // namespace kelvaro
