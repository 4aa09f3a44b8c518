/*
 * Converts Windows '|'-separated dialog filter text into FileFilter entries and formats each entry
 * in the Qt filter form. Fields pair up as a description and a pattern field, and the pattern
 * field splits further at ';'.
 */
#include "FileFilter.h"

#include "TextTrim.h"

namespace platform {
namespace {

// Empty fields are kept: "a||b" gives "a", "" and "b", and a text without the separator gives one
// part.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Only a description ending in ')' loses the text from its last '(' on: "Tables (*.dbf)" becomes
// "Tables".
std::string withoutPatternList(std::string description) {
    if (!description.empty() && description.back() == ')') {
        const std::size_t open = description.rfind('(');
        if (open != std::string::npos)
            description = std::string(trim(std::string_view(description).substr(0, open)));
    }
    return description;
}

} // namespace

std::string FileFilter::qtFilter() const {
    std::string text = description + " (";
    for (std::size_t i = 0; i < patterns.size(); ++i)
        text += (i ? " " : "") + patterns[i];
    return text + ")";
}

std::vector<FileFilter> parseFileFilter(std::string_view windowsFilter) {
    const std::vector<std::string> fields = split(windowsFilter, '|');
    std::vector<FileFilter> filters;
    // Fields are taken in pairs. The trailing "||" of a Windows filter yields an empty last pair,
    // which is dropped for lack of patterns, and an odd last field is ignored.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        FileFilter filter;
        filter.description = withoutPatternList(std::string(trim(fields[i])));
        for (const std::string &pattern : split(fields[i + 1], ';'))
            if (std::string p(trim(pattern)); !p.empty()) filter.patterns.push_back(p);
        if (filter.patterns.empty()) continue;
        // A description that was only a pattern list falls back to the first pattern.
        if (filter.description.empty()) filter.description = filter.patterns.front();
        filters.push_back(std::move(filter));
    }
    return filters;
}

} // namespace platform
