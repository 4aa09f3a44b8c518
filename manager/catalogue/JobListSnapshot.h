#pragma once

#include "manager/catalogue/Catalogue.h"

#include "platform/Ui.h"

#include <optional>
#include <string>
#include <vector>

namespace manager {

// The job list as the tree will show it, read apart from the tree so the
// reading (the slow part at start-up: the table and two file checks a job)
// can run beside the window, which stays painted meanwhile.
struct JobListSnapshot {
    struct Job {
        std::string record; // the record text on the job layout
        std::string label;
        bool hasTables = false; // both of the job's tables exist: it gets the placeholder
    };
    CatalogueLayout layout; // the job list's layout, from its template
    std::vector<Job> jobs;  // in file order; records without a code are left out
};

// Reads the job list as loadJobList does, reporting what stops it (the
// messages of the DBF library and of the catalogue) through `ui`. Touches
// only the catalogue's settings, texts and file system, so it may run on
// another thread while the window shows nothing of the catalogue yet.
std::optional<JobListSnapshot> readJobList(const Catalogue &catalogue, platform::Ui &ui);

// Puts a snapshot into the empty tree: the jobs root and the job nodes in
// sorted position, with the placeholders; the tree's observer hears of it as
// one reset.
void applyJobList(Catalogue &catalogue, JobListSnapshot snapshot);

// Messages kept to be shown later on the thread that owns the window (a
// reading on another thread reports into one of these). Questions are never
// asked here: they would be answered Cancel.
class DeferredMessages : public platform::Ui {
public:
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

    // Shows the kept messages through `ui`, in their order, and forgets them.
    void replay(platform::Ui &ui);

private:
    struct Kept {
        std::string title, text;
        platform::MessageIcon icon;
    };
    std::vector<Kept> kept_;
};

} // namespace manager
