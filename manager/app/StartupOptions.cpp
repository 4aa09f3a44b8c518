/*
 * Scans the command line for the embedding or automation switch, either of which turns the splash
 * picture off.
 */
#include "StartupOptions.h"

#include <algorithm>
#include <cctype>

namespace manager {
namespace {

bool isSwitch(const std::string &argument, const std::string &name) {
    // The length test makes the match exact: "/Embedding" and "-AUTOMATION" match, "/embeddings"
    // does not.
    if (argument.size() != name.size() + 1 || (argument[0] != '/' && argument[0] != '-')) return false;
    return std::equal(name.begin(), name.end(), argument.begin() + 1, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

StartupOptions parseStartupOptions(const std::vector<std::string> &arguments) {
    StartupOptions options;
    for (const std::string &argument : arguments) {
        if (isSwitch(argument, "embedding") || isSwitch(argument, "automation")) options.splashWanted = false;
    }
    return options;
}

} // namespace manager
