#pragma once

#include <string>
#include <string_view>

namespace editor {

// Text comparison without regard to letter case for the sort and the
// searches: only the letters A to Z are folded; every other byte, the
// national letters of the code page among them, compares by its code.
class AsciiFold {
public:
    static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
    static std::string upper(std::string_view text);
    // <0, 0 or >0 as a is before, equal to or after b (bytes unsigned).
    static int compare(std::string_view a, std::string_view b);
    // Whether `text` contains `upperNeedle`, which is already folded with upper().
    static bool contains(std::string_view text, std::string_view upperNeedle);
};

} // namespace editor
