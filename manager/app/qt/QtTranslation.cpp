#include "QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace manager {
namespace {

// Qt's Czech texts with the word Czech Windows programs use for "Cancel",
// "Storno" (Qt's own translation says "Zrušit"), so message boxes and the
// standard dialogs read like the program's own dialogs.
class CzechQtTexts : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        if (context && sourceText && std::strcmp(context, "QPlatformTheme") == 0 &&
            std::strcmp(sourceText, "Cancel") == 0)
            return QString::fromUtf8("Storno");
        return qtbase_.translate(context, sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return qtbase_.isEmpty(); }

    bool load() {
        return qtbase_.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }

private:
    QTranslator qtbase_;
};

} // namespace

std::unique_ptr<QTranslator> installQtTranslation(QCoreApplication &app, Language language) {
    if (language != Language::Cz) return nullptr;
    auto translator = std::make_unique<CzechQtTexts>();
    if (!translator->load()) return nullptr;
    app.installTranslator(translator.get());
    return translator;
}

} // namespace manager
