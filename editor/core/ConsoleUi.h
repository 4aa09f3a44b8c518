#pragma once

#include "platform/CodePage.h"
#include "platform/Ui.h"

#include <ostream>

namespace editor {

// A Ui for the command line: every message is written as one UTF-8 line to a
// stream (standard error), questions get the answer that changes nothing
// (No, Cancel) because nobody is there to ask, and file dialogs are cancelled.
class ConsoleUi : public platform::Ui {
public:
    ConsoleUi(std::ostream &err, platform::CodePage cp) : err_(err), cp_(cp) {}

    platform::Answer message(const std::string &title, const std::string &text, platform::MessageIcon icon,
                             platform::MessageButtons buttons) override;
    std::optional<std::string> openFileName(const platform::FileDialogRequest &) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFileName(const platform::FileDialogRequest &) override {
        return std::nullopt;
    }
    std::optional<std::string> pickFolder(const std::string &, const std::string &) override {
        return std::nullopt;
    }
    void beginWait() override {}
    void endWait() override {}

private:
    std::ostream &err_;
    platform::CodePage cp_;
};

} // namespace editor
