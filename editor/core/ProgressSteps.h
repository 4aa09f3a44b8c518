#pragma once

#include "platform/Progress.h"

#include <cstdint>

namespace editor {

// Counts the units of a long piece of work and reports them to the Ui's
// progress now and then (every few thousand units), so the work can call
// add() for every row without cost.
class ProgressSteps {
public:
    static constexpr std::uint64_t kReportEvery = 8192;

    ProgressSteps(platform::Progress &progress, std::uint64_t total) : progress_(progress), total_(total) {}

    // False once the user asked to cancel.
    bool add(std::uint64_t units = 1) {
        done_ += units;
        if (done_ - reported_ < kReportEvery && done_ < total_) return !cancelled_;
        reported_ = done_;
        if (!cancelled_ && !progress_.advance(done_ < total_ ? done_ : total_, total_)) cancelled_ = true;
        return !cancelled_;
    }
    bool cancelled() const { return cancelled_; }

private:
    platform::Progress &progress_;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
    std::uint64_t reported_ = 0;
    bool cancelled_ = false;
};

} // namespace editor
