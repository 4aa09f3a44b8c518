#pragma once

#include <string>

namespace manager {

// The state of the three lock keys for the status bar's CAP, NUM and SCRL
// panes. Linux has no portable call for it, so the keyboard LEDs the kernel
// publishes are read ("<leds>/<device>::capslock/brightness" and its
// relatives). A key counts as on when any keyboard shows its LED lit; with
// no LED to read (remote or virtual displays) it counts as off.
struct LockKeyState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// `ledsFolder` is normally "/sys/class/leds"; tests pass their own folder.
LockKeyState readLockKeyState(const std::string &ledsFolder = "/sys/class/leds");

} // namespace manager
