#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace editor {

// Decimal numbers as text, rounded without going through binary floating
// point, so that 2.675 rounded to two decimals is 2.68 as a person expects.
class DecimalText {
public:
    // The number in `text` with exactly `decimals` digits after the point,
    // rounded half away from zero: "-1.005" -> "-1.01", "7" -> "7.00",
    // "1.5e2" -> "150.00". Blanks around the number are allowed; nothing else
    // is: "12,5", "1 000", "12x", "inf" and the empty text give nullopt. A
    // result of zero has no minus sign. Exponents beyond +-1000 are held at
    // that size (the text is then far wider than any field).
    static std::optional<std::string> rounded(std::string_view text, int decimals);
};

} // namespace editor
