#include "io/IniFile.h"

#include "io/AnsiCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace kelvaro {

namespace {

// A settings file is a few kilobytes; anything far larger is not ours to load whole.
constexpr qint64 maxFileSize = 16 * 1024 * 1024;

const QByteArray utf16LeBom("\xFF\xFE", 2);
const QByteArray utf8Bom("\xEF\xBB\xBF", 3);

// The name of a section header line, "[Name]" with blanks allowed around the name and anything
// after the "]" (a header that lacks its "]" still opens a section, as the profile functions read
// it); nothing for other lines. Every read looks at every line up to its key, so the line is only
// looked at, not copied.
std::optional<QStringView> sectionHeaderName(QStringView line)
{
    // Most lines are keys, which start with neither blank nor bracket.
    if (!line.isEmpty() && line.front() != u'[' && !line.front().isSpace())
        return std::nullopt;
    const QStringView text = line.trimmed();
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = text.indexOf(u']');
    return text.sliced(1, close < 0 ? text.size() - 1 : close - 1).trimmed();
}

bool parseSectionHeader(const QString& line, QString* name)
{
    const std::optional<QStringView> found = sectionHeaderName(line);
    if (found)
        *name = found->toString();
    return found.has_value();
}

// "Key=Value": the key is what stands before the first "=", the value everything after it.
// Comment lines (";") and lines without a key are not key lines.
std::optional<QStringView> keyOfLine(QStringView line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    const QStringView name = line.first(equals).trimmed();
    if (name.isEmpty() || name.startsWith(u';') || name.startsWith(u'['))
        return std::nullopt;
    return name;
}

bool parseKeyLine(const QString& line, QString* key, QString* value = nullptr)
{
    const std::optional<QStringView> name = keyOfLine(line);
    if (!name)
        return false;
    *key = name->toString();
    if (value)
        *value = QStringView(line).sliced(line.indexOf(u'=') + 1).trimmed().toString();
    return true;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString keyLine(const QString& key, const QString& value)
{
    QString line = key.trimmed() + QLatin1Char('=') + value;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// Splits at CR LF, LF or CR; a line break at the very end does not start another line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace

IniFile::IniFile(const QString& path)
    : m_path(path)
{
    load();
}

IniFile::~IniFile()
{
    if (m_unsaved)
        save();
}

void IniFile::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize) {
        m_unreadable = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith(utf16LeBom)) {
        m_encoding = Encoding::Utf16Le;
        text = QStringDecoder(QStringConverter::Utf16LE)(QByteArrayView(bytes).sliced(2));
    } else if (bytes.startsWith(utf8Bom)) {
        m_encoding = Encoding::Utf8WithBom;
        text = QStringDecoder(QStringConverter::Utf8)(QByteArrayView(bytes).sliced(3));
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        text = utf8(bytes);
        m_encoding = Encoding::Utf8;
        if (utf8.hasError()) {
            m_encoding = Encoding::Ansi;
            text = AnsiCodec::decode(bytes);
        }
    }
    m_lines = splitLines(text);
}

bool IniFile::createIfMissing()
{
    if (QFileInfo::exists(m_path))
        return true;
    m_encoding = Encoding::Utf16Le;
    m_unreadable = false;
    if (m_lines.isEmpty())
        m_lines.append(QString());
    m_unsaved = true;
    // The file may be the first thing in its folder ($XDG_CONFIG_HOME/kelvaro on a first start).
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return save();
}

IniFile::SectionLines IniFile::findSection(const QString& section, qsizetype from) const
{
    const QStringView wanted = QStringView(section).trimmed();
    SectionLines found;
    for (qsizetype i = from; i < m_lines.size(); ++i) {
        const std::optional<QStringView> name = sectionHeaderName(m_lines.at(i));
        if (!name)
            continue;
        if (found.header >= 0) {
            found.end = i;
            return found;
        }
        if (sameName(*name, wanted))
            found.header = i;
    }
    if (found.header >= 0)
        found.end = m_lines.size();
    return found;
}

qsizetype IniFile::findKey(const SectionLines& lines, const QString& key) const
{
    const QStringView wanted = QStringView(key).trimmed();
    for (qsizetype i = lines.header + 1; i < lines.end; ++i) {
        const std::optional<QStringView> name = keyOfLine(m_lines.at(i));
        if (name && sameName(*name, wanted))
            return i;
    }
    return -1;
}

bool IniFile::hasSection(const QString& section) const
{
    return findSection(section).header >= 0;
}

QStringList IniFile::sections() const
{
    QStringList names;
    QString name;
    for (const QString& line : m_lines) {
        if (parseSectionHeader(line, &name) && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

QStringList IniFile::keys(const QString& section) const
{
    const SectionLines lines = findSection(section);
    QStringList names;
    QString name;
    for (qsizetype i = lines.header + 1; lines.header >= 0 && i < lines.end; ++i) {
        if (parseKeyLine(m_lines.at(i), &name) && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const SectionLines lines = findSection(section);
    const qsizetype line = lines.header >= 0 ? findKey(lines, key) : -1;
    QString name;
    QString value = defaultValue;
    if (line >= 0)
        parseKeyLine(m_lines.at(line), &name, &value);
    value.truncate(MaxValueLength);
    return value;
}

int IniFile::readInt(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = readString(section, key).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    return readInt(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    m_unsaved = true;
    const SectionLines lines = findSection(section);
    if (lines.header < 0) {
        m_lines.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
        m_lines.append(keyLine(key, value));
        return;
    }
    const qsizetype existing = findKey(lines, key);
    if (existing >= 0) {
        QString name;
        parseKeyLine(m_lines.at(existing), &name);
        m_lines[existing] = keyLine(name, value);
        return;
    }
    qsizetype after = lines.header;
    QString name;
    for (qsizetype i = lines.header + 1; i < lines.end; ++i) {
        if (parseKeyLine(m_lines.at(i), &name))
            after = i;
    }
    m_lines.insert(after + 1, keyLine(key, value));
}

void IniFile::writeInt(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString& section)
{
    for (SectionLines lines = findSection(section); lines.header >= 0; lines = findSection(section, lines.header)) {
        m_lines.remove(lines.header, lines.end - lines.header);
        m_unsaved = true;
    }
}

QByteArray IniFile::encodedText()
{
    QString text;
    for (const QString& line : m_lines)
        text += line + QLatin1String("\r\n");
    if (m_encoding == Encoding::Ansi && !AnsiCodec::canEncode(text))
        m_encoding = Encoding::Utf16Le;
    switch (m_encoding) {
    case Encoding::Utf16Le:
        return utf16LeBom + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text));
    case Encoding::Utf8WithBom:
        return utf8Bom + text.toUtf8();
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Ansi:
        return AnsiCodec::encode(text);
    }
    return {};
}

bool IniFile::save()
{
    if (m_unreadable)
        return false;
    if (!m_unsaved)
        return true;
    QSaveFile file(m_path);
    // Unbuffered: a buffered QSaveFile can lose the error of a write that stopped part way (a
    // full disk, a file size limit) and commit the truncated file over the good one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = encodedText();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return false;
    m_unsaved = false;
    return true;
}

} // namespace kelvaro
