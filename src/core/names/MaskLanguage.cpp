#include "names/MaskLanguage.h"

#include <QList>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

namespace kelvaro {

namespace {

// What one placeholder letter becomes; an empty view means the letter is not a placeholder of
// this use. The letter is already upper-cased where the use ignores letter case.
QStringView placeholderPattern(QChar letter, MaskUse use, bool leadZero)
{
    switch (use) {
    case MaskUse::Path:
        switch (letter.unicode()) {
        case u'B':
        case u'A':
        case u'F':
            return uR"x(([^\\]+?))x";
        case u'Y':
            return uR"x((19\d\d|20\d\d|'0\d|'\d\d|' \d\d))x";
        }
        break;
    case MaskUse::Folder:
        switch (letter.unicode()) {
        case u'B':
        case u'A':
            return u"(.*)";
        case u'Y':
            return uR"x((19\d\d|2\d\d\d))x";
        }
        break;
    case MaskUse::Name:
        switch (letter.unicode()) {
        case u'B':
        case u'A':
        case u'T':
            return u"(.*)";
        case u'Y':
            return uR"x((\d\d\d\d))x";
        case u'N':
            return leadZero ? uR"x((0\d|\d\d))x" : uR"x((\d\d|\d))x";
        }
        break;
    }
    return {};
}

// The pattern of a mask, and where each character of the mask begins in it, so that an engine
// error in the pattern can be pointed out in the mask.
//
// The conversions are described as a chain of replace-all steps: escapes first (the backslash
// before all others, so the backslashes they insert are not doubled), placeholders after. One
// pass from left to right gives the same text, because every placeholder is "%" plus one letter,
// no escape touches "%" or a letter, and no replacement contains a "%" that a later step could
// find.
struct ConvertedMask
{
    QString pattern;
    QList<qsizetype> starts;
};

ConvertedMask convertMask(QStringView mask, MaskUse use, bool leadZero)
{
    const QStringView escaped = use == MaskUse::Path ? QStringView(u"\\.([])}{") : QStringView(u"\\([])}{");
    ConvertedMask converted;
    converted.starts.reserve(mask.size());
    if (use == MaskUse::Folder)
        converted.pattern = QStringLiteral("\\\\"); // the mask must begin right after a backslash
    for (qsizetype i = 0; i < mask.size(); ++i) {
        converted.starts.append(converted.pattern.size());
        const QChar c = mask[i];
        if (c == u'%' && i + 1 < mask.size()) {
            QChar letter = mask[i + 1];
            if (use != MaskUse::Name && letter >= u'a' && letter <= u'z')
                letter = QChar(letter.unicode() - u'a' + u'A');
            const QStringView replacement = placeholderPattern(letter, use, leadZero);
            if (!replacement.isEmpty()) {
                converted.starts.append(converted.pattern.size());
                converted.pattern += replacement;
                ++i;
                continue;
            }
        }
        if (escaped.contains(c))
            converted.pattern += u'\\';
        converted.pattern += c;
    }
    return converted;
}

// The mask character at which the pattern character at `offset` begins: the "%" of a placeholder
// for anything inside its group, the mask's length past its end.
qsizetype maskOffset(const ConvertedMask& converted, qsizetype offset)
{
    if (offset >= converted.pattern.size())
        return converted.starts.size();
    const auto after = std::upper_bound(converted.starts.cbegin(), converted.starts.cend(), offset);
    if (after == converted.starts.cbegin())
        return 0;
    const auto first = std::lower_bound(converted.starts.cbegin(), converted.starts.cend(), *(after - 1));
    return first - converted.starts.cbegin();
}

} // namespace

QString BackslashPath(const QString& path)
{
    QString result = path;
    result.replace(u'/', u'\\');
    return result;
}

QString PathMaskToRegex(const QString& mask)
{
    return convertMask(mask, MaskUse::Path, false).pattern;
}

QString FolderMaskToRegex(const QString& mask)
{
    return convertMask(mask, MaskUse::Folder, false).pattern;
}

QString NameMaskToRegex(const QString& mask, bool leadZero)
{
    return convertMask(mask, MaskUse::Name, leadZero).pattern;
}

MaskRegex CompileMask(const QString& mask, MaskUse use, bool leadZero, const QString& head, const QString& tail)
{
    const ConvertedMask converted = convertMask(mask, use, leadZero);
    MaskRegex result {Regex(head + converted.pattern + tail), std::nullopt};
    if (!result.regex.isValid()) {
        const RegexError& error = result.regex.error();
        const qsizetype inPattern = qMax<qsizetype>(0, error.offset - head.size());
        result.error = MaskError {mask, error.message, maskOffset(converted, inPattern)};
    }
    return result;
}

MaskRegex& CompiledMask(const QString& mask, MaskUse use, bool leadZero, const QString& head, const QString& tail)
{
    // A Regex keeps its match state, so each thread has its own. Masks are few; the cache is
    // emptied only when edited masks and odd extensions have piled up.
    constexpr size_t MaxKept = 256;
    thread_local std::unordered_map<QString, std::unique_ptr<MaskRegex>> kept;
    // Looked up for every path and name of a scan, mostly with the masks of the last few asks:
    // those are compared as they are, before a key is made and hashed.
    struct Recent {
        QString mask, head, tail;
        MaskUse use {};
        bool leadZero = false;
        MaskRegex* regex = nullptr;
    };
    thread_local std::array<Recent, 4> recent;
    thread_local size_t nextRecent = 0;
    for (const Recent& r : recent) {
        if (r.regex && r.use == use && r.leadZero == leadZero && r.mask == mask && r.head == head && r.tail == tail)
            return *r.regex;
    }
    QString key;
    key.reserve(4 + head.size() + mask.size() + tail.size());
    key += QChar(u'0' + int(use) * 2 + int(leadZero));
    for (const QString* part : {&head, &mask, &tail}) {
        key += QChar(0);
        key += *part;
    }
    auto found = kept.find(key);
    if (found == kept.end()) {
        if (kept.size() >= MaxKept) {
            recent = {};
            kept.clear();
        }
        found = kept.emplace(std::move(key), std::make_unique<MaskRegex>(CompileMask(mask, use, leadZero, head, tail))).first;
    }
    recent[nextRecent++ % recent.size()] = {mask, head, tail, use, leadZero, found->second.get()};
    return *found->second;
}

} // namespace kelvaro
