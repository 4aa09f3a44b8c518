#pragma once

#include "platform/Ui.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A Ui for tests: it records everything the behaviour layer shows or asks and
// answers from a script.
//
// Messages with only an OK button are recorded and answered Ok; they never
// take an answer from the script. Questions (any other buttons) take the next
// scripted answer. A question without a fitting scripted answer (none left,
// or one that is not among the box's buttons) is recorded as unanswered and
// gets the default: Cancel (No for a Yes/No box), or Ok/Yes after
// acceptUnscripted(true). A test asserts unansweredQuestions() is empty to
// make sure the flow asked exactly what the script expected.
//
// File dialogs and folder picks answer from their own queues; an unscripted
// one is counted and answers "cancelled".
class ScriptedUi : public Ui {
public:
    struct Message {
        std::string title;
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
        Answer answer;
    };

    struct FolderRequest {
        std::string title;
        std::string initialFolder;
    };

    // Script.
    void queueAnswer(Answer answer) { answers_.push_back(answer); }
    void acceptUnscripted(bool accept) { acceptUnscripted_ = accept; }
    // nullopt: the user cancels the dialog.
    void queueOpenFileName(std::optional<std::string> path) { openFileNames_.push_back(std::move(path)); }
    void queueSaveFileName(std::optional<std::string> path) { saveFileNames_.push_back(std::move(path)); }
    void queueFolder(std::optional<std::string> path) { folders_.push_back(std::move(path)); }
    // The user cancels long work at its progress report number `reports`
    // (counted from 1 over all work from now on); 0 never.
    void cancelProgressAt(long reports) {
        cancelAt_ = reports;
        progressReports_ = 0;
    }

    // What happened.
    const std::vector<Message> &messages() const { return messages_; }
    const std::vector<Message> &unansweredQuestions() const { return unanswered_; }
    std::size_t pendingAnswers() const { return answers_.size(); }
    const std::vector<FileDialogRequest> &openFileRequests() const { return openRequests_; }
    const std::vector<FileDialogRequest> &saveFileRequests() const { return saveRequests_; }
    const std::vector<FolderRequest> &folderRequests() const { return folderRequests_; }
    int unscriptedDialogs() const { return unscriptedDialogs_; }
    int waitBegins() const { return waitBegins_; }
    int waitEnds() const { return waitEnds_; }
    int waitDepth() const { return waitBegins_ - waitEnds_; }
    // The texts of the long work begun, and its progress reports so far.
    const std::vector<std::string> &progressTexts() const { return progressTexts_; }
    long progressReports() const { return progressReports_; }

    // Forgets everything recorded (the script stays).
    void clearRecords();

    Answer message(const std::string &title, const std::string &text, MessageIcon icon,
                   MessageButtons buttons) override;
    std::optional<std::string> openFileName(const FileDialogRequest &request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest &request) override;
    std::optional<std::string> pickFolder(const std::string &title,
                                          const std::string &initialFolder) override;
    void beginWait() override { ++waitBegins_; }
    void endWait() override { ++waitEnds_; }
    std::unique_ptr<Progress> beginProgress(const std::string &text) override;

private:
    Answer defaultAnswer(MessageButtons buttons) const;
    std::optional<std::string> takeDialogAnswer(std::deque<std::optional<std::string>> &queue);

    std::deque<Answer> answers_;
    bool acceptUnscripted_ = false;
    std::deque<std::optional<std::string>> openFileNames_, saveFileNames_, folders_;

    std::vector<Message> messages_;
    std::vector<Message> unanswered_;
    std::vector<FileDialogRequest> openRequests_, saveRequests_;
    std::vector<FolderRequest> folderRequests_;
    int unscriptedDialogs_ = 0;
    int waitBegins_ = 0;
    int waitEnds_ = 0;
    std::vector<std::string> progressTexts_;
    long progressReports_ = 0;
    long cancelAt_ = 0;
};

} // namespace platform
