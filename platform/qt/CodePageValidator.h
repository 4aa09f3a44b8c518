#pragma once

#include "platform/CodePage.h"

#include <QValidator>

namespace platform {

// Refuses text with a character the code page cannot hold, so such a
// character is turned away where it is typed (or pasted) and never reaches a
// record or a setting as a replacement letter.
class CodePageValidator : public QValidator {
    Q_OBJECT
public:
    explicit CodePageValidator(CodePage cp, QObject *parent = nullptr);

    // The widget now takes text for another code page (a table of another one).
    void setCodePage(CodePage cp) { cp_ = cp; }
    CodePage codePage() const { return cp_; }

    State validate(QString &input, int &position) const override;

private:
    CodePage cp_;
};

} // namespace platform
