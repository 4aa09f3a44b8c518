#pragma once

#include <QString>

#include <memory>

class QCoreApplication;
class QTranslator;

namespace platform {

// Qt's own texts (message-box buttons, the standard file and print dialogs)
// in Czech, from Qt's translation "qtbase_cs" in Qt's translations folder
// (Debian package qt6-translations-l10n), with `cancelText` for Qt's
// "Cancel": Czech Windows programs say "Storno" where Qt's translation says
// "Zrušit", so the standard dialogs read like the programs' own. The
// returned translator stays installed while it lives; null when Qt's Czech
// translation is not on the machine (Qt's English texts then show).
std::unique_ptr<QTranslator> installCzechQtTranslation(QCoreApplication &app, const QString &cancelText);

} // namespace platform
