#pragma once

#include <string>
#include <vector>

namespace manager {

// What the project manager's command line asks for. It takes only the shell's
// automation switches; everything else is ignored.
struct StartupOptions {
    bool splashWanted = true; // false with /Embedding or /Automation
};

// `arguments` without the program name. Switches may start with '/' or '-',
// letter case ignored.
StartupOptions parseStartupOptions(const std::vector<std::string> &arguments);

} // namespace manager
