/*
 * Supplies two fixed Czech texts for the old-job import, converted to the requested code page on
 * each call.
 */
#include "ArchiveTexts.h"

namespace manager {

std::string oldConfigurationMissingText(platform::CodePage cp) {
    return platform::toCodePage("Nelze otevřít konfigurační soubor Tresslau Config.eqn(weq) 1!", cp);
}

std::string oldProgramFileFilter(platform::CodePage cp) {
    return platform::toCodePage(
        "Program Tresslau 12 (EQN.exe) |*.exe|Program Tresslau 13 (WEQN13.exe) |*.exe||", cp);
}

} // namespace manager
