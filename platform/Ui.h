#pragma once

#include "Progress.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class MessageIcon { None, Information, Exclamation, Stop, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// A file dialog request. `filter` uses the Windows form
// "Description (*.dbf) |*.dbf|Other (*.*) |*.*||".
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string initialPath;   // folder or file
    std::string defaultSuffix; // without the dot; may be empty
};

// Everything the behaviour layer says to the user or asks of the user.
// All texts and paths are in the program's code page.
class Ui {
public:
    virtual ~Ui() = default;

    virtual Answer message(const std::string &title, const std::string &text, MessageIcon icon,
                           MessageButtons buttons) = 0;

    virtual std::optional<std::string> openFileName(const FileDialogRequest &request) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogRequest &request) = 0;
    virtual std::optional<std::string> pickFolder(const std::string &title,
                                                  const std::string &initialFolder) = 0;

    // Wait cursor on/off; calls nest.
    virtual void beginWait() = 0;
    virtual void endWait() = 0;

    // A question whose answers are named buttons (`buttons`, the last one
    // cancels): the index of the button chosen. Without buttons of its own,
    // a Ui asks Yes / No / Cancel for the first two.
    virtual std::optional<std::size_t> choose(const std::string &title, const std::string &text,
                                              const std::vector<std::string> &buttons) {
        switch (message(title, text, MessageIcon::Question, MessageButtons::YesNoCancel)) {
        case Answer::Yes:
            return 0;
        case Answer::No:
            return buttons.size() > 2 ? std::optional<std::size_t>(1) : std::nullopt;
        default:
            return std::nullopt;
        }
    }

    // Progress of a long piece of work described by `text`.
    virtual std::unique_ptr<Progress> beginProgress(const std::string &text) {
        (void)text;
        return std::make_unique<SilentProgress>();
    }

    // Conveniences over message().
    void showMessage(const std::string &title, const std::string &text,
                     MessageIcon icon = MessageIcon::Stop) {
        message(title, text, icon, MessageButtons::Ok);
    }
    bool askYesNo(const std::string &title, const std::string &text) {
        return message(title, text, MessageIcon::Question, MessageButtons::YesNo) == Answer::Yes;
    }
    Answer askYesNoCancel(const std::string &title, const std::string &text) {
        return message(title, text, MessageIcon::Question, MessageButtons::YesNoCancel);
    }
};

// Shows the wait cursor for the lifetime of the object.
class WaitCursor {
public:
    explicit WaitCursor(Ui &ui) : ui_(ui) { ui_.beginWait(); }
    ~WaitCursor() { ui_.endWait(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    Ui &ui_;
};

} // namespace platform
