/*
 * Trims by searching for the first or last character outside the blank set and slicing the view at
 * that point, so no text is copied. A text made only of blanks, or an empty one, comes back as an
 * empty view.
 */
#include "TextTrim.h"

namespace platform {

std::string_view trimLeft(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view trimRight(std::string_view text, std::string_view blanks) {
    const std::size_t last = text.find_last_not_of(blanks);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view trim(std::string_view text, std::string_view blanks) {
    return trimRight(trimLeft(text, blanks), blanks);
}

} // namespace platform
