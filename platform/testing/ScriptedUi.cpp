/*
 * Answers the Ui calls from queued scripts and records each call. Questions consume the answer
 * queue and each dialog kind has its own queue. Every progress object shares one report counter
 * with the ScriptedUi.
 */
#include "ScriptedUi.h"

namespace platform {
namespace {

bool offers(MessageButtons buttons, Answer answer) {
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == Answer::Ok;
    case MessageButtons::OkCancel:
        return answer == Answer::Ok || answer == Answer::Cancel;
    case MessageButtons::YesNo:
        return answer == Answer::Yes || answer == Answer::No;
    case MessageButtons::YesNoCancel:
        // Every answer but Ok fits a Yes/No/Cancel box.
        return answer != Answer::Ok;
    }
    return false;
}

} // namespace

Answer ScriptedUi::defaultAnswer(MessageButtons buttons) const {
    const bool yesNo = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
    if (acceptUnscripted_) return yesNo ? Answer::Yes : Answer::Ok;
    // Example: an unscripted YesNoCancel gets Cancel, or Yes once unscripted questions are
    // accepted; YesNo gets No, or Yes.
    return buttons == MessageButtons::YesNo ? Answer::No : Answer::Cancel;
}

Answer ScriptedUi::message(const std::string &title, const std::string &text, MessageIcon icon,
                           MessageButtons buttons) {
    Message message{title, text, icon, buttons, Answer::Ok};
    // Ok-only boxes keep the Ok answer and never touch the queue, so a scripted answer waits for
    // the next question.
    if (buttons != MessageButtons::Ok) {
        if (!answers_.empty() && offers(buttons, answers_.front())) {
            message.answer = answers_.front();
            answers_.pop_front();
        } else {
            // A misfitting answer is dropped too: it was meant for this box.
            if (!answers_.empty()) answers_.pop_front();
            message.answer = defaultAnswer(buttons);
            unanswered_.push_back(message);
        }
    }
    messages_.push_back(message);
    return message.answer;
}

std::optional<std::string> ScriptedUi::takeDialogAnswer(std::deque<std::optional<std::string>> &queue) {
    // An empty queue counts as an unscripted dialog and answers as a cancel.
    if (queue.empty()) {
        ++unscriptedDialogs_;
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUi::openFileName(const FileDialogRequest &request) {
    openRequests_.push_back(request);
    return takeDialogAnswer(openFileNames_);
}

std::optional<std::string> ScriptedUi::saveFileName(const FileDialogRequest &request) {
    saveRequests_.push_back(request);
    return takeDialogAnswer(saveFileNames_);
}

std::optional<std::string> ScriptedUi::pickFolder(const std::string &title,
                                                  const std::string &initialFolder) {
    folderRequests_.push_back({title, initialFolder});
    return takeDialogAnswer(folders_);
}

namespace {

// Counts the reports on the Ui and answers "cancel" at the scripted one.
class ScriptedProgress : public Progress {
public:
    ScriptedProgress(long &reports, const long &cancelAt) : reports_(reports), cancelAt_(cancelAt) {}
    // The counter lives in the ScriptedUi and runs over every progress object, so the ScriptedUi
    // must outlive them; with cancelAt 0 the incremented count never matches, and nothing is
    // cancelled.
    bool advance(std::uint64_t, std::uint64_t) override { return ++reports_ != cancelAt_; }

private:
    long &reports_;
    const long &cancelAt_;
};

} // namespace

std::unique_ptr<Progress> ScriptedUi::beginProgress(const std::string &text) {
    progressTexts_.push_back(text);
    return std::make_unique<ScriptedProgress>(progressReports_, cancelAt_);
}

// The progress counter and the cancel point are part of the script and stay, as do the queues.
void ScriptedUi::clearRecords() {
    messages_.clear();
    unanswered_.clear();
    openRequests_.clear();
    saveRequests_.clear();
    folderRequests_.clear();
    unscriptedDialogs_ = 0;
    waitBegins_ = 0;
    waitEnds_ = 0;
    progressTexts_.clear();
}

} // namespace platform
