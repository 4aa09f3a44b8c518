/*
 * Lets the DBF library report errors in a Ui stop box and open files after converting code-page
 * paths to native names.
 */
#include "UiDbfHost.h"

#include "platform/Fs.h"
#include "platform/Ui.h"

namespace editor {

void UiDbfHost::showError(const std::string &title, const std::string &text)
{
    ui_.showMessage(title, text, platform::MessageIcon::Stop);
}

std::FILE *UiDbfHost::open(const std::string &path, const char *mode)
{
    return std::fopen(platform::Fs(cp_).nativePath(path).c_str(), mode);
}

} // namespace editor
