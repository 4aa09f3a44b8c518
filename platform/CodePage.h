#pragma once

#include <string>
#include <string_view>

namespace platform {

// The single-byte Windows code pages of the two language builds.
enum class CodePage { Windows1250, Windows1252 };

// "windows-1250" / "windows-1252".
const char *codePageName(CodePage cp);

// UTF-8 text to code-page bytes. A character the code page cannot hold is
// replaced by its base letter where it has one (ř -> r), otherwise by '?'.
std::string toCodePage(std::string_view utf8, CodePage cp);

// Code-page bytes to UTF-8. Every byte decodes: a byte the code page leaves
// undefined maps to the C1 control character of the same number, so
// toCodePage(toUtf8(bytes)) gives back every byte sequence unchanged.
std::string toUtf8(std::string_view bytes, CodePage cp);
// The same, appended to `out` (no allocation once `out` has grown).
void appendUtf8(std::string &out, std::string_view bytes, CodePage cp);

// True when every character of the UTF-8 text exists in the code page.
bool isRepresentable(std::string_view utf8, CodePage cp);
// Appends the code-page bytes of `utf8` to `out` when every character is
// representable; false (with `out` partly appended) otherwise.
bool appendExactCodePage(std::string &out, std::string_view utf8, CodePage cp);

} // namespace platform
