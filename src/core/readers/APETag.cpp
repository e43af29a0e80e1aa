#include "readers/APETag.h"

#include "io/FileReader.h"
#include "readers/ReaderText.h"

#include <optional>

namespace kelvaro {

namespace {

constexpr qint64 FooterSize = 32;
constexpr qint64 ID3v1Size = 128;
constexpr qint64 MaxValueBytes = 250;
// Item names are short ASCII keys; they are looked for in pieces of this size.
constexpr qint64 NamePiece = 256;

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Names compare without regard to the case of A to Z only: APE keys are ASCII, and the bytes
// above it must match as they are.
bool sameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// The name that starts at offset, up to its zero byte, which must come before limit; the
// offset after that zero byte goes to nameEnd. Nothing when the name runs on to the limit or
// the file ends first.
std::optional<QByteArray> readName(const FileReader& file, qint64 offset, qint64 limit, qint64& nameEnd)
{
    QByteArray name;
    for (qint64 at = offset; at < limit; at += NamePiece) {
        const auto read = file.readSmall<NamePiece>(at, qMin(NamePiece, limit - at));
        const QByteArrayView piece = read.view();
        if (piece.isEmpty())
            return std::nullopt;
        const qsizetype zero = piece.indexOf('\0');
        if (zero >= 0) {
            name += piece.first(zero);
            nameEnd = at + zero + 1;
            return name;
        }
        name += piece;
    }
    return std::nullopt;
}

} // namespace

void TAPETag::Reset()
{
    *this = TAPETag();
}

bool TAPETag::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TAPETag::Load(const FileReader& file)
{
    Reset();
    if (!file.isOpen())
        return false;
    const qint64 fileSize = file.size();
    const qint64 id3v1Size = fileSize >= ID3v1Size + 1 && file.readSmall<3>(fileSize - ID3v1Size).view() == "TAG" ? ID3v1Size : 0;
    const qint64 footerAt = fileSize - id3v1Size - FooterSize;
    if (footerAt <= 0)
        return false;
    const auto footerRead = file.readSmall<FooterSize>(footerAt);
    const QByteArrayView footer = footerRead.view();
    if (footer.size() != FooterSize)
        return false;
    if (!footer.startsWith("APETAGEX"))
        return true;

    FExists = true;
    FVersion = qint32(*FileReader::u32le(footer, 8));
    FSize = qint32(*FileReader::u32le(footer, 12));
    const quint32 count = *FileReader::u32le(footer, 16);

    // Items fill the space between where the size says the tag starts and the footer. A
    // damaged count or size ends the walk at the footer or where the file ends, keeping what
    // was read; a size that points before the file reads nothing.
    qint64 itemAt = footerAt + FooterSize - FSize;
    for (quint32 i = 0; i < count && itemAt >= 0 && itemAt < footerAt; ++i) {
        const std::optional<quint32> valueSize = file.u32le(itemAt);
        qint64 valueAt = 0;
        const std::optional<QByteArray> name = valueSize ? readName(file, itemAt + 8, footerAt, valueAt) : std::nullopt;
        if (!name)
            return true;
        // Only the start of a long value is read; the next item follows the whole value.
        const qint64 wanted = qMin<qint64>(*valueSize, MaxValueBytes);
        const QByteArray value = file.read(valueAt, wanted);
        if (value.size() != wanted)
            return true;
        FItems.append({TrimControlAndBlank(*name), TrimControlAndBlank(value)});
        itemAt = valueAt + *valueSize;
    }
    return true;
}

QByteArray TAPETag::GetValue(const QString& name) const
{
    return GetValue(QByteArrayView(name.toUtf8()));
}

QByteArray TAPETag::GetValue(QByteArrayView name) const
{
    for (const Item& item : FItems) {
        if (sameName(item.Name, name))
            return item.Value;
    }
    return {};
}

} // namespace kelvaro
