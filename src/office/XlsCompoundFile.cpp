/*
 * Writes a byte array as the single "Workbook" stream of an OLE2 compound file through libgsf. The
 * output is a chain of three parts: a stdio file, a compound-file writer over it, and a child
 * stream inside that. Each part is held by a unique_ptr that drops its GObject reference on every
 * return path. Failures become text, preferring the message libgsf recorded on the failing output.
 */
#include "XlsCompoundFile.h"

#include <QFile>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>

#include <memory>

namespace kelvaro {

namespace {

// Deleter that lets std::unique_ptr release a GObject reference.
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

QString describe(GsfOutput* output, const QString& fallback)
{
    // With no output, or no recorded error, the fallback text is returned.
    const GError* error = output ? gsf_output_error(output) : nullptr;
    return error ? QString::fromUtf8(error->message) : fallback;
}

} // namespace

bool WriteXlsCompoundFile(const QString& path, const QByteArray& workbook, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };

    GError* openError = nullptr;
    GObjectPtr<GsfOutput> sink(gsf_output_stdio_new(QFile::encodeName(path).constData(), &openError));
    if (!sink) {
        const QString text = openError ? QString::fromUtf8(openError->message)
                                       : QStringLiteral("cannot create %1").arg(path);
        if (openError)
            g_error_free(openError);
        return fail(text);
    }

    GObjectPtr<GsfOutfile> ole(gsf_outfile_msole_new(sink.get()));
    if (!ole)
        return fail(QStringLiteral("cannot create a compound file in %1").arg(path));
    GObjectPtr<GsfOutput> stream(gsf_outfile_new_child(ole.get(), "Workbook", FALSE));
    if (!stream)
        return fail(QStringLiteral("cannot create the workbook stream in %1").arg(path));

    // The closes run from the inside out and happen even after a failed write. Closing the
    // compound file may already close the file beneath it, hence the is_closed check before the
    // last close.
    const bool written = gsf_output_write(stream.get(), size_t(workbook.size()),
                                          reinterpret_cast<const guint8*>(workbook.constData()));
    const bool streamClosed = gsf_output_close(stream.get());
    const bool oleClosed = gsf_output_close(GSF_OUTPUT(ole.get()));
    const bool sinkClosed = gsf_output_is_closed(sink.get()) || gsf_output_close(sink.get());
    // A failed write or stream close is described from the stream. A failure while closing the
    // outer levels is described from the file.
    if (!written || !streamClosed)
        return fail(describe(stream.get(), QStringLiteral("cannot write %1").arg(path)));
    if (!oleClosed || !sinkClosed)
        return fail(describe(sink.get(), QStringLiteral("cannot write %1").arg(path)));
    return true;
}

} // namespace kelvaro
