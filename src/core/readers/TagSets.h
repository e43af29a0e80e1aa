#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace kelvaro {

// A tag's name as the readers know it: a string literal, which a tag set keeps as it is rather
// than copying it for every file (the compiler refuses anything else).
class TagName {
public:
    template <qsizetype N>
    consteval TagName(const char16_t (&literal)[N])
        : m_name(literal, N - 1)
    {
    }
    constexpr operator QStringView() const { return m_name; }

private:
    QStringView m_name;
};

// The tag texts a library-backed input delivers: named values, names compared without regard
// to case (Vorbis comment names are case-insensitive by definition, and ID3v2 frame names
// arrive in whatever case a tag library reports). A value that was never set is empty text.
class TTagSet {
public:
    // Setting a name again replaces its value; an input that must keep the first of several
    // values of one name checks Value() before it sets.
    void SetValue(TagName name, const QString& value);
    QString Value(QStringView name) const;
    bool IsEmpty() const;
    void Clear();

private:
    // A tag holds a handful of the names a reader knows, so a list searched from the front beats
    // hashing case-folded copies of the name for every set and every lookup.
    std::vector<std::pair<QStringView, QString>> FValues;
};

// The Vorbis comments the analysis reads (Ogg Vorbis and FLAC).
class TVorbisTags : public TTagSet {
public:
    static constexpr TagName AlbumKey = u"album";
    static constexpr TagName ArtistKey = u"artist";
    static constexpr TagName DateKey = u"date";
    static constexpr TagName GenreKey = u"genre";
    static constexpr TagName TitleKey = u"title";
    static constexpr TagName TrackKey = u"tracknumber";

    QString Album() const { return Value(AlbumKey); }
    QString Artist() const { return Value(ArtistKey); }
    QString Date() const { return Value(DateKey); }
    QString Genre() const { return Value(GenreKey); }
    QString Title() const { return Value(TitleKey); }
    QString Track() const { return Value(TrackKey); }
};

// The ID3v2 texts of an MP3 file, keyed by frame name.
class TId3v2Tags : public TTagSet {
public:
    static constexpr TagName AlbumKey = u"TALB";
    static constexpr TagName ArtistKey = u"TPE1";
    static constexpr TagName GenreKey = u"TCON";
    static constexpr TagName YearKey = u"TYER";
    static constexpr TagName TrackKey = u"TRCK";
    static constexpr TagName TitleKey = u"TIT2";
    static constexpr TagName CommentKey = u"COMM";
    static constexpr TagName ComposerKey = u"TCOM";
    static constexpr TagName EncoderKey = u"TENC";
    static constexpr TagName CopyrightKey = u"TCOP";
    static constexpr TagName LanguageKey = u"TLAN";
    static constexpr TagName LinkKey = u"WXXX";

    QString Album() const { return Value(AlbumKey); }
    QString Artist() const { return Value(ArtistKey); }
    QString Genre() const { return Value(GenreKey); }
    QString Title() const { return Value(TitleKey); }
    QString Comment() const { return Value(CommentKey); }
    QString Composer() const { return Value(ComposerKey); }
    QString Encoder() const { return Value(EncoderKey); }
    QString Copyright() const { return Value(CopyrightKey); }
    QString Language() const { return Value(LanguageKey); }
    QString Link() const { return Value(LinkKey); }

    // Year and track are handed on as 8-bit text in the ANSI code page, like the ID3v1
    // fields they are compared with; a character the code page lacks becomes "?".
    QByteArray Year() const;
    QByteArray Track() const;
};

} // namespace kelvaro
