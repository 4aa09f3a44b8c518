/*
 * Installs Qt's Czech base translation wrapped in a translator that answers "Cancel" and "&Cancel"
 * with the program's own word. Every other lookup goes to the wrapped qtbase translator.
 */
#include "CzechQtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace platform {
namespace {

// Qt's Czech translation with the program's word for "Cancel".
class CzechQtTexts : public QTranslator {
public:
    explicit CzechQtTexts(QString cancelText) : cancelText_(std::move(cancelText)) {}

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        // Checked before the wrapped translation, so the replacement wins in every context; the
        // '&' form is the accelerator variant of the same button text, and it is answered with the
        // same text.
        if (sourceText && (std::strcmp(sourceText, "Cancel") == 0 || std::strcmp(sourceText, "&Cancel") == 0))
            return cancelText_;
        return qtbase_.translate(context, sourceText, disambiguation, n);
    }
    // Forwarded so that Qt treats this translator as empty exactly when qtbase_cs did not load.
    bool isEmpty() const override { return qtbase_.isEmpty(); }

    bool load() {
        return qtbase_.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }

private:
    QString cancelText_;
    QTranslator qtbase_;
};

} // namespace

std::unique_ptr<QTranslator> installCzechQtTranslation(QCoreApplication &app, const QString &cancelText) {
    auto translator = std::make_unique<CzechQtTexts>(cancelText);
    // Loaded before installing: a translator that failed to load is never installed and is
    // returned as null, so Qt keeps its English texts.
    if (!translator->load()) return nullptr;
    // The application keeps only a pointer; the caller's unique_ptr owns the translator, and
    // destroying the translator takes it out of the application again.
    app.installTranslator(translator.get());
    return translator;
}

} // namespace platform
