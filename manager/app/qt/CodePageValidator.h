#pragma once

#include "platform/CodePage.h"

#include <QValidator>

namespace manager {

// Refuses, as it is typed, a character that the program's code page cannot
// hold, so a setting is never stored with a character replaced by "?".
class CodePageValidator : public QValidator {
    Q_OBJECT
public:
    CodePageValidator(platform::CodePage codePage, QObject *parent = nullptr)
        : QValidator(parent), codePage_(codePage) {}

    State validate(QString &input, int &position) const override;

private:
    platform::CodePage codePage_;
};

} // namespace manager
