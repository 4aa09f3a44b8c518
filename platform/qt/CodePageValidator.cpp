/*
 * Validates typed or pasted text by converting it to UTF-8 and asking whether the code page can
 * hold it. Only Acceptable or Invalid is returned, so a refused keystroke does not appear, and the
 * cursor position is not used.
 */
#include "CodePageValidator.h"

namespace platform {

CodePageValidator::CodePageValidator(CodePage cp, QObject *parent) : QValidator(parent), cp_(cp) {}

QValidator::State CodePageValidator::validate(QString &input, int &) const {
    const QByteArray utf8 = input.toUtf8();
    const std::string_view text(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return isRepresentable(text, cp_) ? Acceptable : Invalid;
}

} // namespace platform
