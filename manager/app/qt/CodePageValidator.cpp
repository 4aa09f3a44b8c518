/*
 * Accepts text only when converting it to code-page bytes and back gives the same text.
 */
#include "CodePageValidator.h"

#include "platform/qt/QtCodePage.h"

namespace manager {

QValidator::State CodePageValidator::validate(QString &input, int &) const {
    const std::string bytes = platform::fromQString(input, codePage_);
    return platform::toQString(bytes, codePage_) == input ? Acceptable : Invalid;
}

} // namespace manager
