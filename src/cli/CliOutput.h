#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <memory>

namespace kelvaro::cli {

// A file named for the output. A regular file, or a new one, appears only once everything was
// written (QSaveFile); a device or named pipe standing there (/dev/null) is written in place.
class OutputFile {
public:
    explicit OutputFile(const QString& path);
    // False once anything failed; the rest is then not written.
    bool write(const QByteArray& bytes);
    // Commits a saved file; false with a message printed when anything failed.
    bool finish();

private:
    QString m_path;
    std::unique_ptr<QFileDevice> m_device;
    bool m_saving = false;
    bool m_ok = false;
};

// Writes the bytes to the file, or to standard output when no file is named. Returns the exit
// status: ExitOk, or ExitUsage with a message when the file cannot be written.
int WriteOutput(const QByteArray& bytes, const QString& file);

} // namespace kelvaro::cli
