#pragma once

#include "platform/CodePage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// Which code page a table's texts are read and written in.
//
// The bytes of a table are never converted: the code page only says which
// letters they are where they meet the screen, the keyboard, the printer
// and CSV files. Windows-1250 is the default; a table whose header names its
// code page (the language-driver byte) is read in it, the installation that
// starts the editor may name another default for tables that name none, and
// the user may choose one that holds whatever the header says (the way
// spreadsheet programs let the user choose when they import dBASE files).
struct TableCodePage {
    // The user's choice; it holds whatever the header says.
    std::optional<platform::CodePage> chosen;
    // For tables whose header names no code page (the tables this suite
    // writes leave the byte 0).
    platform::CodePage fallback = platform::CodePage::Windows1250;

    // The code page of a table with this language-driver byte.
    platform::CodePage resolve(std::uint8_t languageDriver) const;

    // The code page a language-driver byte names; nullopt for 0 and for code
    // pages the editor does not have (DOS code pages among them).
    static std::optional<platform::CodePage> fromLanguageDriver(std::uint8_t languageDriver);

    // "windows-1250", "cp1250", "1250" (letter case ignored) and the same for
    // 1252; nullopt for any other name.
    static std::optional<platform::CodePage> fromName(std::string_view name);

    // Every code page the editor offers, in menu order.
    static std::vector<platform::CodePage> all();
    // The name and the letters it is for, in the editor's texts' code page:
    // "windows-1250 (střední Evropa)".
    static std::string description(platform::CodePage cp);
};

// Converts table bytes from one code page into another, for a value that
// crosses between tables (a picked row, an auxiliary menu code): letters the
// target lacks become their base letters, or "?", as platform::toCodePage does.
std::string convertText(std::string_view bytes, platform::CodePage from, platform::CodePage to);

} // namespace editor
