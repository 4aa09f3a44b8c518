#pragma once

#include <string_view>

namespace editor {

// The numbers the column commands read from cell and value texts: the
// longest number at the start of the text, blanks before it allowed, and 0
// when the text does not start with one. Parsed without the C locale, so a
// decimal-comma locale still reads "12.50" as twelve and a half.
class NumericPrefix {
public:
    // "  12.75abc" -> 12.75, "1.5e2" -> 150, "12,5" -> 12, "abc" -> 0.
    static double value(std::string_view text);
    // Digits with an optional sign only: "12.75" -> 12, "-3x" -> -3.
    static long long integer(std::string_view text);
};

} // namespace editor
