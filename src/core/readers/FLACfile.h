#pragma once

#include "readers/ID3v2.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>

namespace kelvaro {

class FileReader;

// A FLAC file read by our own parser: the STREAMINFO block for the stream properties and the
// walk over the other metadata blocks for the Vorbis comments, above all "ENCODER", which the
// album shows as its codec. The tag texts of the v2 columns come from TFLACIn instead.
//
// Comment values are 8-bit text in the ANSI code page: they are decoded from UTF-8 by the
// lenient decoder below and converted, a character the code page lacks becoming "?".
class TFLACfile {
public:
    // A comment whose name has no field of its own, or a later repeat of a name that has one.
    struct Comment {
        QByteArray Name;  // upper-cased
        QByteArray Value; // 8-bit text
    };
    // A metadata block kept as it stands: its 4-byte header and its data.
    struct MetaBlock {
        QByteArray Header;
        QByteArray Data;
    };

    // The comment names with a field of their own, in field order.
    static constexpr int FieldCount = 28;
    static const std::array<QByteArrayView, FieldCount> FieldNames;

    TFLACfile();
    TFLACfile(const TFLACfile&) = delete;
    TFLACfile& operator=(const TFLACfile&) = delete;

    void Reset();
    // True when the file was read and is a valid FLAC stream.
    bool Load(const QString& path);
    // The same through a reader that the other readers of the track share.
    bool Load(const FileReader& file);
    // "fLaC" and a STREAMINFO with channels, sample rate, bits and a known length.
    bool IsValid() const;

    // "fLaC", the first block header and the 34 bytes of STREAMINFO, zero-filled where the file
    // ends sooner.
    const QByteArray& Header() const { return FHeader; }
    int Channels() const { return FChannels; }
    int SampleRate() const { return FSampleRate; }
    int BitsPerSample() const { return FBitsPerSample; }
    // Samples per channel; 0 when the encoder did not know the length.
    qint64 Samples() const { return FSamples; }
    qint64 FileSize() const { return FFileSize; }
    // Where the metadata walk ended: the first audio frame of an intact file.
    qint64 AudioOffset() const { return FAudioOffset; }
    // kbit/s of the bytes after the metadata over the playing time.
    int Bitrate() const { return FBitrate; }
    // The share (0 to 1) of STREAMINFO's samples that lie beyond the last frame at the end of
    // the file: a copy cut short. 0 when whole or when the end shows no frame header.
    double MissingShare() const { return FMissingShare; }
    double Duration() const;
    QString ChannelModeText() const;

    // The first PADDING block, counting the blocks after STREAMINFO from 1; 0 when none.
    int PaddingIndex() const { return FPaddingIndex; }
    qint64 PaddingLength() const { return FPaddingLength; }
    bool PaddingLast() const { return FPaddingLast; }
    // A second PADDING block was seen (it is kept in OtherBlocks).
    bool ExtraPadding() const { return FExtraPadding; }

    // The VORBIS_COMMENT block: its number, where its data starts and its length; 0 when none.
    int CommentIndex() const { return FCommentIndex; }
    qint64 CommentOffset() const { return FCommentOffset; }
    qint64 CommentSize() const { return FCommentSize; }
    // The vendor string as stored (UTF-8).
    const QByteArray& VendorText() const { return FVendorText; }
    bool HasComments() const { return FHasComments; }

    // The first comment of a name from FieldNames (given in upper case); empty when there is
    // none or the name has no field.
    QByteArray Field(QByteArrayView name) const;
    QByteArray Encoder() const;
    const QList<Comment>& OtherComments() const { return FOtherComments; }
    // Copies of the STREAMINFO, APPLICATION, SEEKTABLE and CUESHEET blocks after the first one,
    // and of every PADDING block after the first.
    const QList<MetaBlock>& OtherBlocks() const { return FOtherBlocks; }

    const TID3v2& ID3v2() const { return FID3v2; }

    // The UTF-8 decoding of comment values. It is lenient in its own way: a lead byte with
    // bit 5 set opens a 3-byte sequence and any other lead byte of 0x80 or more a 2-byte one,
    // so a 4-byte sequence is read as a 3-byte one; a continuation byte outside 0x80..0xBF or
    // a sequence cut off by the end ends the text, keeping what came before.
    static QString DecodeUtf8(QByteArrayView value);

private:
    void decodeStreamInfo();
    // Walks the blocks after STREAMINFO from pos; returns the position where the walk ended.
    qint64 walkBlocks(const FileReader& file, qint64 pos);
    void readComments(QByteArrayView block);
    void takeComment(QByteArrayView entry);

    QByteArray FHeader;
    int FChannels = 0;
    int FSampleRate = 0;
    int FBitsPerSample = 0;
    qint64 FSamples = 0;
    qint64 FFileSize = 0;
    qint64 FAudioOffset = 0;
    int FBitrate = 0;
    double FMissingShare = 0;
    int FPaddingIndex = 0;
    qint64 FPaddingLength = 0;
    bool FPaddingLast = false;
    bool FExtraPadding = false;
    int FCommentIndex = 0;
    qint64 FCommentOffset = 0;
    qint64 FCommentSize = 0;
    QByteArray FVendorText;
    bool FHasComments = false;
    std::array<QByteArray, FieldCount> FFields;
    QList<Comment> FOtherComments;
    QList<MetaBlock> FOtherBlocks;

    TID3v2 FID3v2;
};

} // namespace kelvaro
