#include "dbf_table.h"

namespace dbf {

std::string formatMessage(const std::string &pattern, const std::vector<std::string> &args) {
    std::string text;
    text.reserve(pattern.size() + 64);
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            // A placeholder without an argument comes out empty, as a missing text would.
            if (next < args.size()) text += args[next];
            ++next;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace dbf
