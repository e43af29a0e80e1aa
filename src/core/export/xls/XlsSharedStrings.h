#pragma once

#include "export/xls/BiffStream.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kelvaro {

// The shared string table: every text cell refers to its text by index, each distinct text is
// stored once.
class XlsSharedStrings
{
public:
    // The index of the text, adding it on first use; counts one more reference.
    quint32 add(const QString& text);

    // SST with its CONTINUE records, then EXTSST, whose entries are positions in the stream
    // (so `stream` must be the workbook stream from its first byte).
    void write(BiffStream& stream) const;

private:
    QHash<QString, quint32> m_indexes;
    QStringList m_texts;
    quint32 m_references = 0;
};

} // namespace kelvaro
