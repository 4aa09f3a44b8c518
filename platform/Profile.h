#pragma once

#include <optional>
#include <string>

namespace platform {

// The project manager's per-user settings store: sections of text and
// integer values. Texts are in the program's code page.
class Profile {
public:
    virtual ~Profile() = default;
    virtual std::optional<std::string> readText(const std::string &section, const std::string &key) const = 0;
    virtual std::optional<int> readInt(const std::string &section, const std::string &key) const = 0;
    virtual bool writeText(const std::string &section, const std::string &key, const std::string &value) = 0;
    virtual bool writeInt(const std::string &section, const std::string &key, int value) = 0;
    // Where the settings are kept, for messages; empty when there is no such place.
    virtual std::string location() const { return {}; }

    // The writes between beginBatch() and endBatch() reach the store
    // together, so a failure leaves every one of them undone. endBatch() is
    // false when they could not be stored. Stores that write each value at
    // once need not do anything.
    virtual void beginBatch() {}
    virtual bool endBatch() { return true; }
};

} // namespace platform
