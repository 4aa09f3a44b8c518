#include "NumericPrefix.h"

#include <charconv>
#include <limits>

namespace editor {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips blanks and a sign; returns whether the sign was a minus.
bool skipToDigits(std::string_view text, std::size_t &at)
{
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

double NumericPrefix::value(std::string_view text)
{
    std::size_t at = 0;
    const bool negative = skipToDigits(text, at);
    // A digit, or a point and a digit: "inf", "nan" and hexadecimal forms are no numbers.
    const bool startsNumber =
        at < text.size() &&
        (isDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() && isDigit(text[at + 1])));
    if (!startsNumber)
        return 0.0;
    const char *first = text.data() + at;
    double number = 0.0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), number, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const std::string_view digits(first, static_cast<std::size_t>(end - first));
        const std::size_t e = digits.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        number = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -number : number;
}

long long NumericPrefix::integer(std::string_view text)
{
    std::size_t at = 0;
    const bool negative = skipToDigits(text, at);
    long long number = 0;
    constexpr long long kLimit = std::numeric_limits<long long>::max() / 10 - 1;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        if (number > kLimit)
            break; // held at its size: no field is that wide
        number = number * 10 + (text[at] - '0');
    }
    return negative ? -number : number;
}

} // namespace editor
