/*
 * Builds the shown command line of a launch request, quoting an argument only when it is empty or
 * holds a blank or tab.
 */
#include "Launcher.h"

namespace platform {
namespace {

std::string quotedIfNeeded(const std::string &argument) {
    if (argument.empty() || argument.find_first_of(" \t") != std::string::npos) return '"' + argument + '"';
    return argument;
}

} // namespace

std::string LaunchRequest::displayText() const {
    std::string text = program;
    for (const std::string &argument : arguments)
        text += ' ' + quotedIfNeeded(argument);
    return text;
}

} // namespace platform
