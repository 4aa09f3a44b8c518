/*
 * Fills a path pattern whose parts are separated by backslashes, one part at a time. Each part is
 * given only as many texts as it has "%s", and the filled parts are joined with the platform
 * separator.
 */
#include "manager/handoff/PathPattern.h"

#include "manager/lang/TextFormat.h"
#include "platform/Fs.h"

namespace manager {

namespace {

std::size_t placeholderCount(std::string_view part) {
    std::size_t count = 0;
    // Searching on from at + 2 counts occurrences that do not overlap, so "%s%s" counts 2.
    for (std::size_t at = part.find("%s"); at != std::string_view::npos; at = part.find("%s", at + 2))
        ++count;
    return count;
}

} // namespace

std::string formatPathPattern(std::string_view pattern, const std::vector<std::string> &texts) {
    std::string path;
    std::size_t nextText = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = pattern.find('\\', start);
        const std::string_view part =
            pattern.substr(start, end == std::string_view::npos ? end : end - start);
        std::vector<FormatArg> args;
        // Example: "%s\\%s15_16.%s" with texts {"A","B","dwg"} gives the first part {"A"} and the
        // second part {"B","dwg"}.
        for (std::size_t i = placeholderCount(part); i > 0 && nextText < texts.size(); --i) {
            args.emplace_back(texts[nextText++]);
        }
        const std::string filled = formatText(part, std::span<const FormatArg>(args));
        // Splitting looks only at the pattern, so a filled text holding a backslash stays inside
        // its part.
        path = start == 0 ? filled : platform::Fs::join(path, filled);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return path;
}

} // namespace manager
