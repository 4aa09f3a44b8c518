#pragma once

#include "manager/context/Settings.h"
#include "manager/lang/LanguageBuild.h"
#include "manager/lang/TextFormat.h"

#include "dbf/dbf_table.h"
#include "platform/Fs.h"
#include "platform/Launcher.h"
#include "platform/Ui.h"
#include "platform/UiDbfHost.h"

#include <string>

namespace manager {

// What every operation of the project manager reads or talks to, put
// together once at start-up: the settings (folders and program paths), the
// language build (texts, code page), the "Windows folder" where the table
// editor's "Grido.ini" lives, the file system, the user, what starts the
// outside programs and the DBF library of the build's dialect.
//
// The settings, the language build, the file system, the user and the
// launcher belong to the caller and outlive the context; the settings dialog
// changes the settings in place. Operations never read environment
// variables or the settings store themselves: whatever they need of the
// machine is resolved before the context is made.
class ManagerContext {
public:
    ManagerContext(Settings &settings, const LanguageBuild &language, const platform::Fs &fs,
                   platform::Ui &ui, platform::Launcher &launcher, std::string windowsFolder);
    ManagerContext(const ManagerContext &) = delete;
    ManagerContext &operator=(const ManagerContext &) = delete;

    const Settings &settings() const { return settings_; }
    Settings &settings() { return settings_; }
    const LanguageBuild &language() const { return language_; }
    // A text of the build in its code page, plain or with its placeholders filled.
    const std::string &text(TextId id) const { return language_.text(id); }
    std::string text(TextId id, std::initializer_list<FormatArg> args) const {
        return formatText(text(id), args);
    }
    platform::CodePage codePage() const { return language_.codePage(); }
    // The run-time language code (JazykovaVerze) that goes into the names of
    // the legend templates; the build's own code is language().code().
    const std::string &languageCode() const { return settings_.languageCode; }
    // Where the table editor's "Grido.ini" lives, resolved at start-up.
    const std::string &windowsFolder() const { return windowsFolder_; }

    const platform::Fs &fs() const { return fs_; }
    platform::Ui &ui() const { return ui_; }
    platform::Launcher &launcher() const { return launcher_; }
    // The DBF library with the build's limits and messages; it reports
    // through the user interface.
    const dbf::Dbf &dbf() const { return dbf_; }
    dbf::DbfHost &dbfHost() { return host_; }

    // An error box titled like every other error box of the program.
    void showError(const std::string &text,
                   platform::MessageIcon icon = platform::MessageIcon::Exclamation) const;
    void showError(TextId id, platform::MessageIcon icon = platform::MessageIcon::Exclamation) const {
        showError(text(id), icon);
    }
    void showError(TextId id, std::initializer_list<FormatArg> args,
                   platform::MessageIcon icon = platform::MessageIcon::Exclamation) const {
        showError(text(id, args), icon);
    }
    // A yes/no question titled like every other question of the program.
    bool askYesNo(const std::string &question) const {
        return ui_.askYesNo(language_.questionTitle(), question);
    }
    bool askYesNo(TextId question) const { return askYesNo(text(question)); }

private:
    Settings &settings_;
    const LanguageBuild &language_;
    const platform::Fs &fs_;
    platform::Ui &ui_;
    platform::Launcher &launcher_;
    std::string windowsFolder_;
    platform::UiDbfHost host_;
    dbf::Dbf dbf_;
};

} // namespace manager
