/*
 * Reads the lock keys' state from the LED folders the kernel publishes, one folder per keyboard
 * LED.
 */
#include "LockKeyState.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace manager {
namespace {

namespace fs = std::filesystem;

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A missing or unreadable brightness file, or a zero, counts as off.
bool ledLit(const fs::path &led) {
    std::ifstream in(led / "brightness");
    int brightness = 0;
    return in >> brightness && brightness > 0;
}

} // namespace

LockKeyState readLockKeyState(const std::string &ledsFolder) {
    LockKeyState state;
    std::error_code ec;
    // With the error_code form, a missing folder raises nothing and gives an all-off state, and an
    // error while iterating ends the loop, keeping what was found.
    for (fs::directory_iterator it(ledsFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Each key is OR-ed over all devices, so one lit LED is enough.
        if (endsWith(name, "::capslock"))
            state.capsLock = state.capsLock || ledLit(it->path());
        else if (endsWith(name, "::numlock"))
            state.numLock = state.numLock || ledLit(it->path());
        else if (endsWith(name, "::scrolllock"))
            state.scrollLock = state.scrollLock || ledLit(it->path());
    }
    return state;
}

} // namespace manager
