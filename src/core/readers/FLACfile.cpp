#include "readers/FLACfile.h"

#include "io/AnsiCodec.h"
#include "io/FileReader.h"
#include "readers/CutShort.h"
#include "readers/FLACFrames.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace kelvaro {

namespace {

constexpr qint64 HeaderSize = 42; // "fLaC", a block header and the 34-byte STREAMINFO body
constexpr qint64 BlockHeaderSize = 4;
constexpr quint8 LastBlockFlag = 0x80;

enum BlockType : quint8 {
    StreamInfo = 0,
    Padding = 1,
    Application = 2,
    SeekTable = 3,
    VorbisComment = 4,
    CueSheet = 5,
};

// No encoder or tagger writes more than a handful of metadata blocks. A walk that finds
// thousands is running through a damaged or made-up file, and every step of it would add a
// copy to OtherBlocks; it ends there.
constexpr int MaxBlocks = 4096;

quint8 byteAt(QByteArrayView data, qsizetype i)
{
    return quint8(data[i]);
}

// Letters a to z only, as comment names are plain ASCII by definition.
QByteArray upperAscii(QByteArrayView text)
{
    QByteArray out = text.toByteArray();
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return out;
}

} // namespace

const std::array<QByteArrayView, TFLACfile::FieldCount> TFLACfile::FieldNames = {
    "TRACKNUMBER", "ARTIST", "ALBUM", "TITLE", "DATE", "GENRE", "COMMENT",
    "COMPOSER", "LANGUAGE", "COPYRIGHT", "URL", "ENCODER", "TONES", "STYLES",
    "MOOD", "SITUATION", "RATING", "QUALITY", "TEMPO", "TYPE", "LYRICS",
    "PERFORMER", "LICENSE", "ORGANIZATION", "DESCRIPTION", "LOCATION", "CONTACT", "ISRC",
};

TFLACfile::TFLACfile()
{
    Reset();
}

void TFLACfile::Reset()
{
    FHeader.clear();
    FChannels = 0;
    FSampleRate = 0;
    FBitsPerSample = 0;
    FSamples = 0;
    FFileSize = 0;
    FMissingShare = 0;
    FAudioOffset = 0;
    FBitrate = 0;
    FPaddingIndex = 0;
    FPaddingLength = 0;
    FPaddingLast = false;
    FExtraPadding = false;
    FCommentIndex = 0;
    FCommentOffset = 0;
    FCommentSize = 0;
    FVendorText.clear();
    FHasComments = false;
    FFields.fill(QByteArray());
    FOtherComments.clear();
    FOtherBlocks.clear();
    FID3v2.Reset();
}

bool TFLACfile::Load(const QString& path)
{
    return Load(FileReader(path));
}

bool TFLACfile::Load(const FileReader& file)
{
    Reset();
    FID3v2.Load(file);
    if (!file.isOpen())
        return false;
    FFileSize = file.size();

    // A leading ID3v2 tag is skipped; its size is 0 when it claims more than the file holds.
    qint64 pos = FID3v2.TagSize();
    const QByteArray head = file.read(pos, HeaderSize);
    pos += head.size();
    FHeader = head.leftJustified(HeaderSize, '\0');
    if (!FHeader.startsWith("fLaC"))
        return false;

    decodeStreamInfo();
    if (!(byteAt(FHeader, 4) & LastBlockFlag))
        pos = walkBlocks(file, pos);

    if (IsValid()) {
        // A block length that runs past the end leaves the walk outside the file.
        FAudioOffset = std::min(pos, FFileSize);
        const double kbps = double(FFileSize - FAudioOffset) / 1000 * 8 / Duration();
        // A made-up STREAMINFO (one sample at the highest rate) must not overflow the field.
        FBitrate = int(std::min(std::nearbyint(kbps), double(INT_MAX)));
        const int nominalBlockSize = *FileReader::u16be(FHeader, 8);
        if (const auto end = LastFrameEndSample(ReadTail(file, FAudioOffset), nominalBlockSize, FSamples))
            FMissingShare = kelvaro::MissingShare(*end, FSamples);
    }
    return IsValid();
}

void TFLACfile::decodeStreamInfo()
{
    const QByteArrayView h(FHeader);
    FSampleRate = byteAt(h, 18) * 4096 + byteAt(h, 19) * 16 + (byteAt(h, 20) >> 4);
    FChannels = ((byteAt(h, 20) >> 1) & 7) + 1;
    FBitsPerSample = (byteAt(h, 20) & 1) * 16 + (byteAt(h, 21) >> 4) + 1;
    // The sample count is 36 bits wide: the low nibble of byte 21 holds its top 4 bits, which
    // an image of more than 2^32 samples (27 hours at 44.1 kHz, 6 at 192 kHz) needs.
    FSamples = qint64(byteAt(h, 21) & 0x0F) << 32 | *FileReader::u32be(h, 22);
}

qint64 TFLACfile::walkBlocks(const FileReader& file, qint64 pos)
{
    for (int index = 1; index <= MaxBlocks; ++index) {
        const auto read = file.readSmall<BlockHeaderSize>(pos);
        const QByteArrayView header = read.view();
        pos += header.size();
        if (header.size() < BlockHeaderSize)
            break;
        const quint8 flags = byteAt(header, 0);
        const qint64 length = *FileReader::u24be(header, 1);
        // An empty block ends the walk: only padding may be empty, and taggers put the
        // padding last.
        if (length == 0)
            break;

        const quint8 type = flags & 0x7F;
        if (type == VorbisComment) {
            FCommentIndex = index;
            FCommentOffset = pos;
            FCommentSize = length;
            readComments(file.read(pos, length));
        } else if (type == Padding && FPaddingIndex == 0) {
            FPaddingIndex = index;
            FPaddingLength = length;
            FPaddingLast = flags & LastBlockFlag;
        } else if (type == Padding || type == StreamInfo || type == Application || type == SeekTable
                   || type == CueSheet) {
            FExtraPadding = FExtraPadding || type == Padding;
            // The read stops at the end of the file, so a damaged length costs no more than
            // the file holds.
            FOtherBlocks.append({header.toByteArray(), file.read(pos, length)});
        }
        // PICTURE and the types reserved for later are skipped unread.
        pos += length;
        if (flags & LastBlockFlag)
            break;
    }
    return pos;
}

// All numbers little-endian 32-bit. The block was read only as far as the file goes, so a
// length that runs past it (or past the block) ends the reading with what was read so far.
void TFLACfile::readComments(QByteArrayView block)
{
    const auto vendorLength = FileReader::u32le(block, 0);
    if (!vendorLength || *vendorLength > quint64(block.size() - 4))
        return;
    FVendorText = block.sliced(4, *vendorLength).toByteArray();
    qsizetype pos = 4 + qsizetype(*vendorLength);

    const auto count = FileReader::u32le(block, pos);
    if (!count)
        return;
    pos += 4;
    FHasComments = *count > 0;
    for (quint32 i = 0; i < *count; ++i) {
        const auto length = FileReader::u32le(block, pos);
        if (!length || *length > quint64(block.size() - pos - 4))
            return;
        takeComment(block.sliced(pos + 4, *length));
        pos += 4 + qsizetype(*length);
    }
}

void TFLACfile::takeComment(QByteArrayView entry)
{
    const qsizetype equals = entry.indexOf('=');
    if (equals < 0)
        return;
    const QByteArray name = upperAscii(entry.first(equals));
    const QByteArray value = AnsiCodec::encode(DecodeUtf8(entry.sliced(equals + 1)));
    const auto field = std::find(FieldNames.begin(), FieldNames.end(), name);
    if (field != FieldNames.end()) {
        QByteArray& slot = FFields[field - FieldNames.begin()];
        if (slot.isEmpty()) {
            slot = value;
            return;
        }
    }
    FOtherComments.append({name, value});
}

QString TFLACfile::DecodeUtf8(QByteArrayView value)
{
    QString out;
    out.reserve(value.size());
    qsizetype i = 0;
    while (i < value.size()) {
        const quint8 lead = byteAt(value, i);
        if (lead < 0x80) {
            out += QChar(char16_t(lead));
            ++i;
            continue;
        }
        const qsizetype length = (lead & 0x20) ? 3 : 2;
        if (i + length > value.size())
            break;
        char16_t code = (length == 3) ? char16_t((lead & 0x0F) << 12) : char16_t((lead & 0x1F) << 6);
        bool intact = true;
        for (qsizetype k = 1; k < length; ++k) {
            const quint8 next = byteAt(value, i + k);
            if (next < 0x80 || next > 0xBF) {
                intact = false;
                break;
            }
            code |= char16_t((next & 0x3F) << (6 * (length - 1 - k)));
        }
        if (!intact)
            break;
        out += QChar(code);
        i += length;
    }
    return out;
}

bool TFLACfile::IsValid() const
{
    return FHeader.startsWith("fLaC") && FChannels > 0 && FSampleRate > 0 && FBitsPerSample > 0 && FSamples > 0;
}

double TFLACfile::Duration() const
{
    return IsValid() ? double(FSamples) / FSampleRate : 0.0;
}

QString TFLACfile::ChannelModeText() const
{
    if (!IsValid())
        return QString();
    switch (FChannels) {
    case 1:
        return QStringLiteral("Mono");
    case 2:
        return QStringLiteral("Stereo");
    default:
        return QStringLiteral("Multi Channel");
    }
}

QByteArray TFLACfile::Field(QByteArrayView name) const
{
    const auto field = std::find(FieldNames.begin(), FieldNames.end(), name);
    return field == FieldNames.end() ? QByteArray() : FFields[field - FieldNames.begin()];
}

QByteArray TFLACfile::Encoder() const
{
    return Field("ENCODER");
}

} // namespace kelvaro
