#pragma once

#include "CommandLine.h"
#include "EditorDocument.h"
#include "EditorSettings.h"
#include "RecentFileList.h"

#include "platform/CodePage.h"

#include <string>

namespace platform {
class Ui;
}

namespace editor {

// The table editor's start-up context: the folders it keeps its files in,
// the settings of "Grido.ini", the recent files and the document. It is
// built once when the program starts and handed to the windows and
// commands; nothing below it reads the environment or "Grido.ini" itself.
class EditorContext {
public:
    struct Folders {
        std::string windows; // "Grido.ini" with the settings and the recent files
        std::string system;  // the block clipboard file
        // This user's folders (platform/SystemFolders.h): the environment may name them.
        static Folders ofUser(platform::CodePage cp);
    };

    EditorContext(platform::Ui &ui, Folders folders, platform::CodePage cp = platform::CodePage::Windows1250);

    // Starts the editor with the window's arguments: reads the recent files,
    // opens the table named on the command line (which joins them), then
    // reads the settings, which play no part in loading. False when that
    // table cannot be opened: the program ends.
    bool start(const WindowArguments &arguments);
    // Leaving the program: writes the print margins back and releases the
    // lock file, telling what fails. Only after a start.
    void finish();

    // The open table joins the recent files (after it was opened or saved
    // under a new name).
    void rememberTable();

    platform::Ui &ui() { return ui_; }
    platform::CodePage codePage() const { return cp_; }
    const Folders &folders() const { return folders_; }
    EditorSettings &settings() { return settings_; }
    RecentFileList &recentFiles() { return recentFiles_; }
    EditorDocument &document() { return document_; }

private:
    bool openCommandLineTable(const std::string &utf8Path);

    platform::Ui &ui_;
    platform::CodePage cp_;
    Folders folders_;
    EditorSettings settings_;
    RecentFileList recentFiles_;
    EditorDocument document_;
    bool started_ = false;
};

} // namespace editor
