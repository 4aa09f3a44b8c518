#include "NumericPrefix.h"

#include <limits>

namespace editor {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips blanks and a sign; returns whether the sign was a minus.
bool skipToDigits(std::string_view text, std::size_t &at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    return negative;
}

} // namespace

long long NumericPrefix::integer(std::string_view text) {
    std::size_t at = 0;
    const bool negative = skipToDigits(text, at);
    long long number = 0;
    constexpr long long kLimit = std::numeric_limits<long long>::max() / 10 - 1;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        if (number > kLimit) break; // held at its size: no field is that wide
        number = number * 10 + (text[at] - '0');
    }
    return negative ? -number : number;
}

} // namespace editor
