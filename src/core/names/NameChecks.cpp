#include "names/NameChecks.h"

#include "io/Regex.h"
#include "names/TextCase.h"

namespace kelvaro {

namespace {

// The extension from the last dot on, dot included; none when a "\" or ":" follows that dot.
QString extensionOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    const QStringView extension = QStringView(name).sliced(dot);
    if (extension.contains(u'\\') || extension.contains(u':'))
        return {};
    return extension.toString();
}

} // namespace

MaskCheck CheckFolderName(const QString& path, const QString& mask)
{
    if (path.isEmpty() || mask.isEmpty())
        return {};
    MaskRegex& compiled = CompiledMask(mask, MaskUse::Folder, false, {}, {});
    return {compiled.regex.exec(BackslashPath(path)), compiled.error};
}

MaskCheck CheckFileName(const QString& name, const QString& mask, ExtensionCase extensionCase, bool leadZero)
{
    if (name.isEmpty() || mask.isEmpty())
        return {};
    QString extension = extensionOf(name);
    if (extensionCase == ExtensionCase::Lower)
        extension = LowerCase(extension);
    else if (extensionCase == ExtensionCase::Upper)
        extension = extension.toUpper();
    // The extension is quoted: it holds no backslash, so "\Q...\E" takes it literally, and a
    // file named "x.[1]" cannot make the user's mask look broken. Its dot matches the name's
    // dot either way.
    MaskRegex& compiled = CompiledMask(mask, MaskUse::Name, leadZero, QStringLiteral("^"),
                                       QStringLiteral("\\Q") + extension + QStringLiteral("\\E$"));
    return {compiled.regex.exec(name), compiled.error};
}

bool IsDefaultTrackName(const QString& text)
{
    if (text.isEmpty())
        return true;
    // Case-insensitive for ASCII letters only: "дорожка" and "ДОРОЖКА" are not default names.
    thread_local Regex defaultName(QStringLiteral(R"((Track(\d\d|\d)|Track (\d\d|\d)|Track_(\d\d|\d)|Дорожка))"),
                                   Regex::DefaultOptions | Regex::CaseInsensitive);
    return defaultName.exec(text);
}

} // namespace kelvaro
