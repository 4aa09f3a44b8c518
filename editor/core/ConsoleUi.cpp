#include "ConsoleUi.h"

namespace editor {

platform::Answer ConsoleUi::message(const std::string &title, const std::string &text, platform::MessageIcon,
                                    platform::MessageButtons buttons) {
    std::string line = platform::toUtf8(title, cp_) + ": " + platform::toUtf8(text, cp_);
    // A message box text may begin with or hold line breaks; on a terminal
    // one message is one line.
    for (char &c : line)
        if (c == '\n' || c == '\r') c = ' ';
    err_ << line << '\n';
    err_.flush();
    switch (buttons) {
    case platform::MessageButtons::Ok:
        return platform::Answer::Ok;
    case platform::MessageButtons::YesNo:
        return platform::Answer::No;
    case platform::MessageButtons::OkCancel:
    case platform::MessageButtons::YesNoCancel:
        return platform::Answer::Cancel;
    }
    return platform::Answer::Cancel;
}

} // namespace editor
