#pragma once

#include "manager/lang/Language.h"

#include <string_view>

namespace manager {

// Texts of the application frame that the shared text catalogue does not
// hold (the settings dialog's fixed labels, the about box, the splash
// picture, the help file). UTF-8, one per language build.
enum class AppText {
    SettingsProgramLabel,  // "Program" beside the CAD program fields
    SettingsParameters,    // "&Parametry"
    Ok,
    ProgramFileFilter,     // file dialog filter of the program browse buttons
    AboutCaption,
    AboutVersionLine,      // "%1 - verze %2 %3": name, version, language code
    AboutMakerLines,       // three lines under the version line
    AboutDistributorLines, // four lines
    SplashTagline,
    HelpFileName,          // the user guide in the help folder
    HelpMissing,           // "%1": the path of the guide
    IdleStatusText,
    Count
};

std::string_view appText(Language language, AppText id);

} // namespace manager
