#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kelvaro {

// Tag fields are padded with zero bytes, blanks, line breaks or other control characters,
// depending on the writer, so readers trim every character with a code from 0 to 32.

// Removes such characters at both ends.
QByteArray TrimControlAndBlank(QByteArrayView text);
QString TrimControlAndBlank(QStringView text);
// A text with nothing to remove comes back shared rather than copied.
QString TrimControlAndBlank(const QString& text);
QByteArray TrimControlAndBlank(const QByteArray& text);

// Removes them at the end only: fixed-width fields such as those of ID3v1 keep what leads,
// including a zero byte in the middle of the text.
QByteArray TrimTrailingControlAndBlank(QByteArrayView text);

} // namespace kelvaro
