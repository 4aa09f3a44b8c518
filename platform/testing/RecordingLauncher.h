#pragma once

#include "platform/Launcher.h"

#include <vector>

namespace platform {

// A Launcher for tests: records every request and starts nothing. start()
// reports success unless told otherwise.
class RecordingLauncher : public Launcher {
public:
    bool start(const LaunchRequest &request) override {
        requests_.push_back(request);
        return succeeds_;
    }

    void setSucceeds(bool succeeds) { succeeds_ = succeeds; }
    const std::vector<LaunchRequest> &requests() const { return requests_; }
    void clear() { requests_.clear(); }

private:
    std::vector<LaunchRequest> requests_;
    bool succeeds_ = true;
};

} // namespace platform
