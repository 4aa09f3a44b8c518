/*
 * Routes the DBF library's error reports to a stop-icon message box with an OK button. It opens
 * the library's files with fopen after Fs turns the code-page path into a native one.
 */
#include "UiDbfHost.h"

#include "platform/Fs.h"
#include "platform/Ui.h"

namespace platform {

void UiDbfHost::showError(const std::string &title, const std::string &text) {
    ui_.showMessage(title, text, MessageIcon::Stop);
}

std::FILE *UiDbfHost::open(const std::string &path, const char *mode) {
    return std::fopen(Fs(cp_).nativePath(path).c_str(), mode);
}

} // namespace platform
