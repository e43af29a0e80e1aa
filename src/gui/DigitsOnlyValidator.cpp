/*
 * Strips every character other than an ASCII digit from the edited text and keeps the cursor
 * beside the same digits.
 */
#include "DigitsOnlyValidator.h"

namespace kelvaro {

QValidator::State DigitsOnlyValidator::validate(QString& input, int& pos) const
{
    QString digits;
    digits.reserve(input.size());
    int newPos = 0;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
            // Only digits before the cursor move it: "1a2" with pos 2 becomes "12" with pos 1.
            if (i < pos)
                ++newPos;
        }
    }
    input = digits;
    pos = newPos;
    return Acceptable;
}

} // namespace kelvaro
