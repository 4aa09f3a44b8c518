#pragma once

#include <string_view>

namespace platform {

// What trimming takes away unless told otherwise: blanks and tabs.
inline constexpr std::string_view kBlanks = " \t";
// Blanks, tabs and line-end characters.
inline constexpr std::string_view kBlanksAndLineEnds = " \t\r\n";

// `text` without any of `blanks` at its start, at its end, or at both. The
// result is a part of `text`: keep what it refers to alive, or copy it.
std::string_view trimLeft(std::string_view text, std::string_view blanks = kBlanks);
std::string_view trimRight(std::string_view text, std::string_view blanks = kBlanks);
std::string_view trim(std::string_view text, std::string_view blanks = kBlanks);

} // namespace platform
