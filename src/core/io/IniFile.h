#pragma once

#include <QString>
#include <QStringList>

namespace kelvaro {

// Settings.ini: a classic INI file ("[Section]" lines and "Key=Value" lines) read and written
// with the semantics of the Windows private-profile functions the file format comes from:
// section and key names compare without regard to letter case, blanks around names and values
// are dropped on reading, a value is cut at 2047 characters, the first of two equal sections or
// keys wins, a new key goes after the last key of its section and a new section at the end of
// the file. Every other line (comments, blank lines, text we do not understand) is kept as it is.
//
// Encoding: a file starting with FF FE is UTF-16 LE, with EF BB BF UTF-8; without a byte order
// mark it is UTF-8 when its bytes are valid UTF-8 and 8-bit text in the ANSI code page
// (AnsiCodec) otherwise. It is written back in the encoding it was read in, with CR LF line ends;
// a file we create is UTF-16 LE with the byte order mark. An 8-bit file that has to take a
// character its code page cannot hold is rewritten as UTF-16 LE instead of losing the character.
//
// Changes stay in memory until save(); the destructor saves what is still unsaved. Saving writes
// a temporary file and renames it over the old one, so a failed save leaves the old file whole.
class IniFile
{
public:
    explicit IniFile(const QString& path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    const QString& path() const { return m_path; }

    // When the file does not exist, creates it at once as UTF-16 LE: the byte order mark and one
    // empty line. False when it could not be created.
    bool createIfMissing();

    bool hasSection(const QString& section) const;
    // Section names in file order, each once.
    QStringList sections() const;
    // Key names of a section in file order, whatever they are called, each once.
    QStringList keys(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    // Decimal; a missing key or a value that is not a whole number gives the default.
    int readInt(const QString& section, const QString& key, int defaultValue) const;
    // Stored as an integer, non-zero is true; missing or unparsable gives the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // Line breaks inside a value are stored as blanks: a value is one line of the file.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInt(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    // Removes every section of that name with all its lines.
    void eraseSection(const QString& section);

    // Writes unsaved changes. False when writing failed, or when the file existed but could not
    // be read (it is never replaced by what little we know of it).
    bool save();

    // Longest value a read returns.
    static constexpr qsizetype MaxValueLength = 2047;

private:
    enum class Encoding { Utf16Le, Utf8WithBom, Utf8, Ansi };

    // Lines of one section: the header line and the line after its last line.
    struct SectionLines
    {
        qsizetype header = -1;
        qsizetype end = -1;
    };

    void load();
    SectionLines findSection(const QString& section, qsizetype from = 0) const;
    qsizetype findKey(const SectionLines& lines, const QString& key) const;
    QByteArray encodedText();

    QString m_path;
    QStringList m_lines;
    Encoding m_encoding = Encoding::Utf16Le;
    bool m_unsaved = false;
    bool m_unreadable = false;
};

} // namespace kelvaro
