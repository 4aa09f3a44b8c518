#pragma once

#include "platform/CodePage.h"

#include <string>

namespace platform {
class Ui;
}

namespace editor {

// The editor's settings in "Grido.ini" (section "grido", see
// platform/GridoIni.h) in the Windows folder: the print margins, which the
// editor writes back at exit, and the two paths the project manager writes
// before it starts the editor.
struct EditorSettings {
    static constexpr int kDefaultMargin = 50;

    int pointsLeft = kDefaultMargin;
    int pointsUp = kDefaultMargin;
    int pointsRight = kDefaultMargin;
    int pointsBottom = kDefaultMargin;
    std::string fileHelp; // auxiliary menu file; empty disables it
    std::string fileData; // database list table; empty disables it

    // Missing keys (or a missing file) give the defaults.
    static EditorSettings read(const std::string &windowsFolder, platform::CodePage cp);
    // Writes the four margins in one rewrite of the file; the other keys and
    // lines of the file stay. `error` receives the reason of a failed write.
    bool writeMargins(const std::string &windowsFolder, platform::CodePage cp, int *error = nullptr) const;
    // writeMargins, telling the user (with the reason) when it failed.
    bool saveMargins(const std::string &windowsFolder, platform::CodePage cp, platform::Ui &ui) const;
};

} // namespace editor
