#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace manager {

// One value for a placeholder of a catalogue text: a text or an integer. A text
// is referred to, not copied: it must outlive the formatText call.
class FormatArg {
public:
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const char *text) : text_(text ? text : "") {}
    FormatArg(const std::string &text) : text_(text) {}
    template <std::integral Number>
    requires(!std::same_as<Number, bool>) FormatArg(Number number)
        : number_(static_cast<long long>(number)), isNumber_(true) {}

    bool isNumber() const { return isNumber_; }
    std::string_view text() const { return text_; }
    long long number() const { return number_; }

private:
    std::string_view text_;
    long long number_ = 0;
    bool isNumber_ = false;
};

// Fills the placeholders of a catalogue text the way printf would, but safely:
// "%s" takes a text, "%d", "%i", "%ld" (and "%u") an integer, "%%" is a percent
// sign; flags '-' and '0', a width and a precision are honoured
// ("%3.3s" keeps three characters, "%-10s" pads on the right).
// A placeholder without a value becomes empty, a value of the other kind is
// shown as it is (a number as its digits), surplus values are ignored, and
// anything else after '%' is copied unchanged.
std::string formatText(std::string_view pattern, std::span<const FormatArg> args);

inline std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return formatText(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

} // namespace manager
