#pragma once

#include <QTranslator>

namespace editor {

// Qt's Czech translation calls the Cancel button "Zrušit"; Czech Windows
// programs, this one among them, say "Storno". This translator, installed
// after Qt's own, answers for that button and leaves everything else to it.
class CzechQtTexts : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace editor
