#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One entry of a file dialog's type list.
struct FileFilter {
    std::string description;           // "Tables (*.dbf)"
    std::vector<std::string> patterns; // {"*.dbf"}

    // "Tables (*.dbf)" as the Qt file dialogs take it: the description
    // followed by the patterns in parentheses, separated by blanks.
    std::string qtFilter() const;
};

// Splits a Windows filter text "Tables (*.dbf) |*.dbf|All (*.*) |*.*||" into
// its entries. Descriptions lose surrounding blanks and a parenthesised
// pattern list at their end (the patterns are shown from the pattern field);
// a pattern field may hold several patterns separated by ';'. An entry
// without a pattern field is dropped.
std::vector<FileFilter> parseFileFilter(std::string_view windowsFilter);

} // namespace platform
