#pragma once

#include <string_view>

namespace editor {

// The whole numbers the column commands read from cell and value texts: the
// digits at the start of the text, blanks and a sign before them allowed,
// and 0 when the text does not start with one. (Numbers with decimals are
// read as the DBF library reads them: dbf::leadingNumber.)
class NumericPrefix {
public:
    // Digits with an optional sign only: "12.75" -> 12, "-3x" -> -3.
    static long long integer(std::string_view text);
};

} // namespace editor
