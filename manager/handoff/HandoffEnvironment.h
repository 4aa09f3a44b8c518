#pragma once

#include "manager/app/Settings.h"
#include "manager/lang/LanguageBuild.h"

#include "dbf/dbf_table.h"
#include "platform/Fs.h"
#include "platform/Ui.h"

#include <string>

namespace manager {

// What every hand-off operation reads or talks to: the settings (folders and
// program paths), the build's texts, the file system, the user and the DBF
// library (record splitting and trimming). All are owned by the caller.
struct HandoffEnvironment {
    const Settings &settings;
    const LanguageBuild &language;
    const platform::Fs &fs;
    platform::Ui &ui;
    const dbf::Dbf &dbf;

    // An error box titled like every other error box of the program.
    void showError(const std::string &text, platform::MessageIcon icon = platform::MessageIcon::Exclamation) const {
        ui.showMessage(language.errorTitle(), text, icon);
    }
};

} // namespace manager
