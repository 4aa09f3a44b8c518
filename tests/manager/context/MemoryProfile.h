/*
 * A settings store held in two maps keyed by section and key, one for texts and one for integers,
 * so a test can seed values directly and read them back. A text key is not visible to readInt, nor
 * an integer key to readText. Each successful write appends only its key, not its section, to
 * `writes`, which lets a test check the order of writes. `failWrites` makes every write return
 * false and leave the maps and `writes` unchanged.
 */
#pragma once

#include "platform/Profile.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A settings store in memory that remembers the order of the writes.
class MemoryProfile : public platform::Profile {
public:
    // A missing pair gives nullopt, so the caller falls back to its default rather than reading an
    // empty text.
    std::optional<std::string> readText(const std::string &section, const std::string &key) const override {
        auto it = texts.find({section, key});
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    std::optional<int> readInt(const std::string &section, const std::string &key) const override {
        auto it = ints.find({section, key});
        if (it == ints.end()) return std::nullopt;
        return it->second;
    }
    bool writeText(const std::string &section, const std::string &key, const std::string &value) override {
        if (failWrites) return false;
        texts[{section, key}] = value;
        writes.push_back(key);
        return true;
    }
    bool writeInt(const std::string &section, const std::string &key, int value) override {
        if (failWrites) return false;
        ints[{section, key}] = value;
        writes.push_back(key);
        return true;
    }

    std::map<std::pair<std::string, std::string>, std::string> texts;
    std::map<std::pair<std::string, std::string>, int> ints;
    std::string location() const override { return "/home/u/.config/Kolbin 92/TresslaRuvane.conf"; }

    // Checked before anything is stored, so a refused write leaves no partial change behind.
    bool failWrites = false; // every write fails, as on a full disk
    std::vector<std::string> writes;
};
