#pragma once

#include "manager/lang/Language.h"

#include <memory>

class QCoreApplication;
class QTranslator;

namespace manager {

// Qt's own texts (message-box buttons, the standard file and print dialogs)
// in the build's language: the Czech build installs Qt's Czech translation
// ("qtbase_cs" from Qt's translations folder, Debian package
// qt6-translations-l10n); the English build keeps Qt's English. The returned
// translator stays installed while it lives; null when there is none to
// install (the English build, or the translation is not on the machine:
// then Qt's English texts show).
std::unique_ptr<QTranslator> installQtTranslation(QCoreApplication &app, Language language);

} // namespace manager
