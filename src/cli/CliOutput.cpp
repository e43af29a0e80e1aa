#include "CliOutput.h"

#include "CliUsage.h"

#include <QSaveFile>

#include <cstdio>

namespace kelvaro::cli {

int WriteOutput(const QByteArray& bytes, const QString& file)
{
    if (file.isEmpty()) {
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
        return ExitOk;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        PrintError(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
        return ExitUsage;
    }
    return ExitOk;
}

} // namespace kelvaro::cli
