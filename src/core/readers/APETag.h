#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kelvaro {

class FileReader;

// The APE tag (versions 1 and 2) at the end of a file, before an ID3v1 tag when there is one.
// Items keep their names and values as the bytes of the file; APE v2 values are UTF-8, which
// the album analysis decodes. Values are cut to their first 250 bytes: enough for any text the
// table shows, and a cover picture stored as an item costs nothing.
class TAPETag {
public:
    struct Item {
        QByteArray Name;
        QByteArray Value;
    };

    void Reset();
    // False when the file cannot be opened, is too short to hold a footer or the footer cannot
    // be read whole; true otherwise, also when there is no tag. Damaged item counts and sizes
    // keep the items read up to that point.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);

    bool Exists() const { return FExists; }
    // The footer's version field (1000 or 2000), not interpreted.
    int Version() const { return FVersion; }
    // The footer's size field: items plus the 32-byte footer, without the optional header.
    int Size() const { return FSize; }
    // In file order.
    const QList<Item>& Items() const { return FItems; }

    // The raw value of the first item whose name equals name without regard to the case of the
    // letters A to Z; empty when there is none.
    QByteArray GetValue(const QString& name) const;
    // The same for a name given in UTF-8, as the readers ask for every file.
    QByteArray GetValue(QByteArrayView name) const;

private:
    bool FExists = false;
    int FVersion = 0;
    int FSize = 0;
    QList<Item> FItems;
};

} // namespace kelvaro
