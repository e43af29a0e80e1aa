/*
 * Writes a command's output to standard output or to a named file through OutputFile, which opens
 * in its constructor, takes writes, and must get finish() last, since only finish commits a saved
 * file and reports any failure.
 */
#include "CliOutput.h"

#include "CliUsage.h"

#include "io/NativePath.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace kelvaro::cli {

OutputFile::OutputFile(const QString& path)
    : m_path(path)
    , m_saving(!IsNativeSpecialFile(path))
{
    if (m_saving)
        m_device = std::make_unique<QSaveFile>(path);
    else
        m_device = std::make_unique<QFile>(path);
    // An open failure is kept in m_ok, so later writes are skipped and finish prints the message.
    m_ok = m_device->open(QIODevice::WriteOnly);
}

bool OutputFile::write(const QByteArray& bytes)
{
    // A short write counts as a failure; once m_ok is false the && skips the device, so nothing
    // more is written.
    m_ok = m_ok && m_device->write(bytes) == bytes.size();
    return m_ok;
}

bool OutputFile::finish()
{
    // Only the commit makes a saved file appear; a special file is only flushed.
    if (m_saving)
        m_ok = m_ok && static_cast<QSaveFile&>(*m_device).commit();
    else
        m_ok = m_ok && m_device->flush();
    if (!m_ok)
        PrintError(QStringLiteral("cannot write %1: %2").arg(m_path, m_device->errorString()));
    return m_ok;
}

int WriteOutput(const QByteArray& bytes, const QString& file)
{
    if (file.isEmpty()) {
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
        return ExitOk;
    }
    OutputFile out(file);
    out.write(bytes);
    return out.finish() ? ExitOk : ExitUsage;
}

} // namespace kelvaro::cli
