#pragma once

// What the project manager's readers need around them in a fuzz target: the
// program context of the Czech build (its texts, a file system, a user who
// answers nothing, a launcher that starts nothing and a DBF library of the
// manager's variant) over folders in the scratch folder.

#include "FuzzSupport.h"

#include "manager/context/ManagerContext.h"
#include "manager/context/Settings.h"
#include "manager/lang/LanguageBuild.h"

#include "platform/Fs.h"
#include "platform/testing/RecordingLauncher.h"
#include "platform/testing/ScriptedUi.h"

namespace fuzzing {

struct ManagerWorld {
    ManagerWorld();

    manager::Settings settings;
    manager::LanguageBuild language{manager::Language::Cz};
    platform::Fs fs{language.codePage()};
    platform::ScriptedUi ui;
    platform::RecordingLauncher launcher;
    manager::ManagerContext context;
};

} // namespace fuzzing
