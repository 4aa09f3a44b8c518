#pragma once

// What the project manager's readers need around them in a fuzz target: the
// Czech build's texts, a file system, a user who answers nothing and a DBF
// library of the manager's variant, over folders in the scratch folder.

#include "FuzzSupport.h"

#include "manager/app/Settings.h"
#include "manager/handoff/HandoffEnvironment.h"
#include "manager/lang/LanguageBuild.h"

#include "dbf/dbf_table.h"
#include "platform/Fs.h"
#include "platform/UiDbfHost.h"
#include "platform/testing/ScriptedUi.h"

namespace fuzzing {

struct ManagerWorld {
    ManagerWorld();

    manager::Settings settings;
    manager::LanguageBuild language{manager::Language::Cz};
    platform::Fs fs{language.codePage()};
    platform::ScriptedUi ui;
    platform::UiDbfHost host{ui, language.codePage()};
    dbf::Dbf dbf{language.dbfDialect(), host};

    manager::HandoffEnvironment env() { return {settings, language, fs, ui, dbf}; }
};

} // namespace fuzzing
