// CDDB server replies: the line split, the query reply's matches, the read URL built from each
// match's category and disc id, and the xmcd entry of a read reply.
#include "FuzzInput.h"
#include "cd/CddbReply.h"
#include "cd/Tcddbinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = kelvaro::SplitReplyLines(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    (void)kelvaro::ReplyCode(lines);
    for (const QString& match : kelvaro::ParseMatches(lines)) {
        const QStringList parts = match.split(u' ');
        (void)kelvaro::CddbReadUrl(QStringLiteral("http://freedb.example"), parts.value(0), parts.value(1),
                                   QStringLiteral("user@host"), QStringLiteral("Client"), QStringLiteral("1.0"));
    }
    (void)kelvaro::ParseXmcd(lines);
    return 0;
}
