/*
 * Rounds decimal text digit by digit. rounded parses a sign, whole digits, fraction digits and an
 * optional exponent, and joins the digits into one string with the exponent shifting where the
 * point falls. It then cuts that string after the wanted decimals and carries one in when the
 * first dropped digit is 5 or more.
 */
#include "DecimalText.h"

#include "platform/TextTrim.h"

#include <algorithm>

namespace editor {

namespace {

constexpr long kExponentLimit = 1000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view takeDigits(std::string_view text, std::size_t &at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return text.substr(start, at - start);
}

// Adds one to the last digit of a digit string, carrying to the left.
void incrementDigits(std::string &digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

std::optional<std::string> DecimalText::rounded(std::string_view text, int decimals) {
    text = platform::trim(text);
    decimals = std::max(decimals, 0);
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    const std::string_view whole = takeDigits(text, at);
    std::string_view fraction;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = takeDigits(text, at);
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;

    long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negativeExponent = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) negativeExponent = text[at++] == '-';
        const std::string_view exponentDigits = takeDigits(text, at);
        if (exponentDigits.empty()) return std::nullopt;
        for (char c : exponentDigits)
            exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
        if (negativeExponent) exponent = -exponent;
    }
    if (at != text.size()) return std::nullopt;

    // All digits in a row, and where the decimal point falls among them.
    std::string digits = std::string(whole) + std::string(fraction);
    long point = static_cast<long>(whole.size()) + exponent;
    // Zeros in front give the point a digit to its left: "5e-3" has digits "5" and point -2, so
    // three zeros make "0005" with point 1, that is 0.005.
    if (point < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    const std::size_t kept = static_cast<std::size_t>(point) + static_cast<std::size_t>(decimals);
    // Only the first dropped digit decides. The sign is applied afterwards, so halves round away
    // from zero.
    const bool roundUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundUp) {
        const std::size_t before = digits.size();
        incrementDigits(digits);
        // A carry past the front lengthens the string and moves the point right: "9.99" to one
        // decimal keeps "99", becomes "100" with point 2, giving "10.0".
        point += static_cast<long>(digits.size() - before);
    }

    std::string integer = digits.substr(0, static_cast<std::size_t>(point));
    // Strips leading zeros but always keeps the last integer digit, so an all-zero integer part
    // stays "0".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    const std::string decimalsText = digits.substr(static_cast<std::size_t>(point));
    // A result that rounded to zero, such as "-0.001" to two decimals, gets no minus sign.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    std::string result = negative && !zero ? "-" : "";
    result += integer;
    if (decimals > 0) result += "." + decimalsText;
    return result;
}

} // namespace editor
