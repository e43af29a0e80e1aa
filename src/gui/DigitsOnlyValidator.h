#pragma once

#include <QValidator>

namespace kelvaro {

// Lets only the ASCII digits 0-9 into a line edit. Anything else is dropped where it would go
// in, so a typed letter does nothing and a pasted "1a2" arrives as "12"; other scripts' digits
// are dropped too, since the value is read as a plain decimal number.
class DigitsOnlyValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

} // namespace kelvaro
