/*
 * Fills printf-like placeholders without trusting the pattern: formatText copies literal text,
 * turns "%%" into '%', and for every other '%' lets readPlaceholder parse flags, width, precision,
 * 'l' modifiers and the conversion. A valid placeholder takes the next argument in order;
 * valueText renders it and padded applies the width. When no valid conversion follows, only the
 * '%' is copied and the characters after it come out as literal text.
 */
#include "manager/lang/TextFormat.h"

#include <cctype>
#include <cstddef>

namespace manager {
namespace {

struct Placeholder {
    bool leftAlign = false;
    bool zeroPad = false;
    std::size_t width = 0;
    bool hasPrecision = false;
    std::size_t precision = 0;
    char conversion = 0;    // 's', 'd', 'i', 'u'; 0 when the text after '%' is no placeholder
    // Stays 0 when conversion is 0; formatText then moves past the '%' alone.
    std::size_t length = 0; // characters of the pattern it takes, '%' included
};

std::size_t readNumber(std::string_view text, std::size_t &pos) {
    std::size_t value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + static_cast<std::size_t>(text[pos] - '0');
        // The clamp bounds the padding: "%99999s" is padded to 4096 characters.
        if (value > 4096) value = 4096; // a width beyond any text shown; keeps the result bounded
        ++pos;
    }
    return value;
}

// Reads the placeholder that starts at `start` (the '%').
Placeholder readPlaceholder(std::string_view pattern, std::size_t start) {
    Placeholder p;
    std::size_t pos = start + 1;
    // Flags may come in any order and repeat: "%0-5d" left-aligns like "%-5d".
    while (pos < pattern.size() && (pattern[pos] == '-' || pattern[pos] == '0')) {
        (pattern[pos] == '-' ? p.leftAlign : p.zeroPad) = true;
        ++pos;
    }
    p.width = readNumber(pattern, pos);
    if (pos < pattern.size() && pattern[pos] == '.') {
        ++pos;
        p.hasPrecision = true;
        p.precision = readNumber(pattern, pos);
    }
    // Any number of 'l' is skipped, so "%ld" and "%lld" read like "%d".
    while (pos < pattern.size() && pattern[pos] == 'l')
        ++pos;
    if (pos < pattern.size()) {
        const char c = pattern[pos];
        if (c == 's' || c == 'd' || c == 'i' || c == 'u') {
            p.conversion = c;
            p.length = pos + 1 - start;
        }
    }
    return p;
}

std::string valueText(const Placeholder &p, const FormatArg *arg) {
    if (!arg) return {};
    if (p.conversion == 's') {
        // For "%s" a number shows as its digits; precision cuts the text: "%.2s" with "abcdef"
        // gives "ab".
        std::string text = arg->isNumber() ? std::to_string(arg->number()) : std::string(arg->text());
        if (p.hasPrecision && text.size() > p.precision) text.resize(p.precision);
        return text;
    }
    // A text given for a numeric conversion is shown whole, with no precision.
    if (!arg->isNumber()) return std::string(arg->text());
    std::string digits = std::to_string(arg->number());
    if (p.hasPrecision) {
        const bool negative = digits[0] == '-';
        const std::size_t count = digits.size() - (negative ? 1 : 0);
        // Precision zero-fills after the sign: "%.3d" with -5 gives "-005".
        if (count < p.precision) digits.insert(negative ? 1 : 0, p.precision - count, '0');
    }
    return digits;
}

std::string padded(const Placeholder &p, std::string value, bool isNumber) {
    if (value.size() >= p.width) return value;
    const std::size_t fill = p.width - value.size();
    if (p.leftAlign) return value.append(fill, ' ');
    // Zeros only for numbers without precision, placed after the sign: "%05d" with -42 gives
    // "-0042"; "%05s" pads with spaces.
    if (p.zeroPad && isNumber && !p.hasPrecision) {
        const std::size_t signLength = (!value.empty() && value[0] == '-') ? 1 : 0;
        value.insert(signLength, fill, '0');
        return value;
    }
    // Without '-' the value is aligned right: "%4d" with 7 gives "   7".
    return value.insert(0, fill, ' ');
}

} // namespace

std::string formatText(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    result.reserve(pattern.size());
    auto nextArg = args.begin();
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const std::size_t percent = pattern.find('%', pos);
        if (percent == std::string_view::npos) {
            result.append(pattern.substr(pos));
            break;
        }
        result.append(pattern.substr(pos, percent - pos));
        // "%%" is checked first, so "100%%" gives "100%" and takes no argument.
        if (percent + 1 < pattern.size() && pattern[percent + 1] == '%') {
            result.push_back('%');
            pos = percent + 2;
            continue;
        }
        const Placeholder p = readPlaceholder(pattern, percent);
        // Text like "%x" or a trailing "%" stays unchanged.
        if (p.conversion == 0) {
            result.push_back('%');
            pos = percent + 1;
            continue;
        }
        // Arguments are used in order; a placeholder past the last one gets none and becomes
        // empty, padded to its width: "%3s" gives three spaces.
        const FormatArg *arg = nextArg != args.end() ? &*nextArg++ : nullptr;
        // Numeric padding applies only to a number under 'd', 'i' or 'u', not to a number shown by
        // "%s".
        const bool isNumber = arg && arg->isNumber() && p.conversion != 's';
        result.append(padded(p, valueText(p, arg), isNumber));
        pos = percent + p.length;
    }
    return result;
}

} // namespace manager
