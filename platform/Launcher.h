#pragma once

#include <string>
#include <vector>

namespace platform {

// A program to start: never through a shell, so every argument reaches the
// program as it stands. Paths and arguments in the program's code page.
struct LaunchRequest {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder; // empty: the current folder

    // The command line as shown in messages: program and arguments separated
    // by blanks, an argument that is empty or holds a blank in double quotes.
    // For display only; it is never executed.
    std::string displayText() const;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program detached; true when it started.
    virtual bool start(const LaunchRequest &request) = 0;
};

} // namespace platform
