#pragma once

#include "platform/CodePage.h"

#include <QValidator>

namespace editor {

// Refuses text with a character the table's code page cannot hold, so such a
// character is turned away where it is typed (or pasted) and never reaches a
// record as a replacement letter.
class CodePageValidator : public QValidator {
    Q_OBJECT
public:
    explicit CodePageValidator(platform::CodePage cp, QObject *parent = nullptr);

    // The widget now takes text for a table of another code page.
    void setCodePage(platform::CodePage cp) { cp_ = cp; }

    State validate(QString &input, int &position) const override;

private:
    platform::CodePage cp_;
};

} // namespace editor
