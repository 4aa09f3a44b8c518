#pragma once

#include <string>
#include <string_view>

namespace editor {

// Removes the Czech diacritics from windows-1250 text: Á Č Ď É Ě Í Ň Ó Ř Š Ť
// Ú Ů Ý Ž and their small letters become plain letters. Every other byte
// stays, the other accented letters of the code page (ü, ö, ä, ...) too.
class Diacritics {
public:
    static char plain(char c);
    static std::string removed(std::string_view text);
};

} // namespace editor
