#pragma once

#include <string_view>

namespace dbf {

// The number at the start of a value, as dBASE reads a numeric field and as
// the library writes one: optional blanks, a sign, digits with an optional
// decimal point, an optional exponent. Anything else, the empty text
// included, is 0: "  12.75abc" -> 12.75, "1.5e2" -> 150, "12,5" -> 12,
// "abc" -> 0. Too large a number gives infinity, too small 0. Parsed without
// the C locale, so a program running under a locale with a decimal comma
// still reads "12.50" as twelve and a half.
double leadingNumber(std::string_view text);

} // namespace dbf
