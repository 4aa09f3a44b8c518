/*
 * Scans the text once, character by character, toggling a quote state; a blank or tab outside
 * quotes ends the current argument.
 */
#include "manager/handoff/CommandArguments.h"

namespace manager {

std::vector<std::string> splitCommandArguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            // Setting inArgument on a quote is what lets "" produce an empty argument. A quote
            // inside a word only joins text, so a"b c"d gives "ab cd".
            inArgument = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inArgument) arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current.push_back(c);
            inArgument = true;
        }
    }
    if (inArgument) arguments.push_back(current);
    return arguments;
}

} // namespace manager
