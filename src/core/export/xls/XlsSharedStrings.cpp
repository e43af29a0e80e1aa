#include "export/xls/XlsSharedStrings.h"

#include <algorithm>
#include <vector>

namespace kelvaro {

namespace {

constexpr quint16 SstRecord = 0x00FC;
constexpr quint16 ExtSstRecord = 0x00FF;

// Strings per EXTSST bucket: at least 8, and never more than 128 buckets.
quint32 stringsPerBucket(quint32 uniqueCount)
{
    return std::max<quint32>(8, (uniqueCount + 127) / 128);
}

// Builds SST and CONTINUE records piece by piece. A string's length and flag never leave
// their record; its characters may run on into the next CONTINUE record, which then starts
// with the flag byte again. A UTF-16 surrogate pair stays in one record, since readers decode
// every piece on its own.
class SstBuilder
{
public:
    explicit SstBuilder(BiffStream& stream) : m_stream(stream) {}

    qsizetype room() const { return BiffStream::MaxRecordData - m_piece.size(); }
    BiffData& piece() { return m_piece; }

    // Where the next byte of the piece will land: in the stream, and from the record's start.
    quint32 streamPosition() const { return quint32(m_stream.size() + 4 + m_piece.size()); }
    quint16 recordOffset() const { return quint16(4 + m_piece.size()); }

    void flush()
    {
        m_stream.record(m_first ? SstRecord : BiffStream::ContinueRecord, m_piece);
        m_first = false;
        m_piece = BiffData();
    }

private:
    BiffStream& m_stream;
    BiffData m_piece;
    bool m_first = true;
};

} // namespace

quint32 XlsSharedStrings::add(const QString& text)
{
    ++m_references;
    const auto found = m_indexes.constFind(text);
    if (found != m_indexes.constEnd())
        return *found;
    const quint32 index = quint32(m_texts.size());
    m_indexes.insert(text, index);
    m_texts.append(text);
    return index;
}

void XlsSharedStrings::write(BiffStream& stream) const
{
    const quint32 uniqueCount = quint32(m_texts.size());
    const quint32 perBucket = stringsPerBucket(uniqueCount);
    BiffData buckets;
    buckets.u16(perBucket);

    SstBuilder sst(stream);
    sst.piece().u32(m_references).u32(uniqueCount);
    for (quint32 index = 0; index < uniqueCount; ++index) {
        const QString& text = m_texts[qsizetype(index)];
        const bool wide = !FitsLatin1(text);
        const qsizetype charSize = wide ? 2 : 1;
        if (sst.room() < 3 + 2 * charSize)
            sst.flush();
        if (index % perBucket == 0)
            buckets.u32(sst.streamPosition()).u16(sst.recordOffset()).u16(0);
        sst.piece().u16(quint32(text.size())).u8(wide ? 1 : 0);

        QStringView rest(text);
        while (!rest.isEmpty()) {
            qsizetype take = std::min(rest.size(), sst.room() / charSize);
            if (take < rest.size() && take > 1 && rest[take - 1].isHighSurrogate())
                --take;
            sst.piece().chars(rest.first(take), wide);
            rest = rest.sliced(take);
            if (!rest.isEmpty()) {
                sst.flush();
                sst.piece().u8(wide ? 1 : 0);
            }
        }
    }
    sst.flush();
    stream.record(ExtSstRecord, buckets);
}

} // namespace kelvaro
