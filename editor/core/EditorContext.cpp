#include "EditorContext.h"

#include "editor/lang/GridoTexts.h"
#include "platform/Fs.h"
#include "platform/GridoIni.h"
#include "platform/SystemFolders.h"
#include "platform/Ui.h"

namespace editor {

EditorContext::Folders EditorContext::Folders::ofUser(platform::CodePage cp) {
    return {platform::windowsFolder(cp), platform::windowsSystemFolder(cp)};
}

EditorContext::EditorContext(platform::Ui &ui, Folders folders, platform::CodePage cp)
    : ui_(ui), cp_(cp), folders_(std::move(folders)),
      recentFiles_(platform::Fs::join(folders_.windows, platform::GridoIni::kFileName), cp),
      document_(ui, folders_.system, cp) {
    // A list that cannot be written is told once a run.
    recentFiles_.tellFailuresTo(ui_);
}

bool EditorContext::start(const WindowArguments &arguments) {
    recentFiles_.read();
    document_.setCodePages(arguments.codePages);
    if (arguments.tablePath && !openCommandLineTable(*arguments.tablePath)) return false;
    document_.model().clearColumnHelp();
    settings_ = EditorSettings::read(folders_.windows, cp_);
    started_ = true;
    return true;
}

bool EditorContext::openCommandLineTable(const std::string &utf8Path) {
    const std::string path = platform::toCodePage(utf8Path, cp_);
    // A name the code page cannot spell would turn into another file's name.
    if (!platform::isRepresentable(utf8Path, cp_)) {
        ui_.showMessage(texts::text(texts::kErrorTitle), texts::text(texts::kCannotOpenTable, {path}));
        return false;
    }
    if (!document_.loadTable(path)) return false;
    rememberTable();
    return true;
}

void EditorContext::rememberTable() {
    if (document_.hasTable()) recentFiles_.add(document_.tablePath());
}

void EditorContext::finish() {
    if (!started_) return;
    started_ = false;
    // Both tell their failures: margins not saved, a lock file left behind.
    settings_.saveMargins(folders_.windows, cp_, ui_);
    document_.close();
}

} // namespace editor
