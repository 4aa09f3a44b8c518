/*
 * Builds the context from the caller's parts and gives error boxes the language build's error
 * title.
 */
#include "ManagerContext.h"

#include <utility>

namespace manager {

ManagerContext::ManagerContext(Settings &settings, const LanguageBuild &language, const platform::Fs &fs,
                               platform::Ui &ui, platform::Launcher &launcher, std::string windowsFolder)
    : settings_(settings), language_(language), fs_(fs), ui_(ui), launcher_(launcher),
      windowsFolder_(std::move(windowsFolder)), host_(ui, language.codePage()),
      dbf_(language.dbfDialect(), host_) {}

void ManagerContext::showError(const std::string &text, platform::MessageIcon icon) const {
    ui_.showMessage(language_.errorTitle(), text, icon);
}

} // namespace manager
