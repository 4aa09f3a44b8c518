#pragma once

#include <cstddef>
#include <string>

namespace manager {

// Told how far a long run of file copies has got, so a window can show that
// work is going on. The archive operations call begin() with the number of
// files they are about to copy, advance() after each file (copied or not)
// and end() when they are done.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void begin(std::size_t total) = 0;
    virtual void advance(const std::string &fileName) = 0;
    virtual void end() = 0;
};

// Shows nothing.
class NullProgress : public ProgressSink {
public:
    void begin(std::size_t) override {}
    void advance(const std::string &) override {}
    void end() override {}
};

// A shared sink that shows nothing, for callers without a progress display.
inline ProgressSink &nullProgress() {
    static NullProgress sink;
    return sink;
}

} // namespace manager
