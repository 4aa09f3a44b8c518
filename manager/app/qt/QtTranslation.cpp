/*
 * Installs Qt's Czech translation for the Czech build only, and hands it the build's own Cancel
 * label.
 */
#include "QtTranslation.h"

#include "manager/lang/Texts.h"
#include "platform/qt/CzechQtTranslation.h"

#include <QTranslator>

namespace manager {

std::unique_ptr<QTranslator> installQtTranslation(QCoreApplication &app, Language language) {
    // Any language but Czech gets no translator, so Qt keeps its English texts.
    if (language != Language::Cz) return nullptr;
    const std::string_view cancel = utf8Text(Language::Cz, TextId::LabelCancel);
    return platform::installCzechQtTranslation(
        app, QString::fromUtf8(cancel.data(), static_cast<qsizetype>(cancel.size())));
}

} // namespace manager
