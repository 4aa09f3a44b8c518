/*
 * Maps a table's language-driver byte or a code page name to one of the editor's two Windows code
 * pages. It settles a table's code page in the order user choice, header, fallback, and it names
 * and converts between these code pages.
 */
#include "TableCodePage.h"

#include "editor/lang/GridoTexts.h"

#include <algorithm>
#include <cctype>

namespace editor {

platform::CodePage TableCodePage::resolve(std::uint8_t languageDriver) const {
    // A chosen code page overrides the header; with none chosen and a header byte of 0, the
    // fallback is used.
    if (chosen) return *chosen;
    return fromLanguageDriver(languageDriver).value_or(fallback);
}

std::optional<platform::CodePage> TableCodePage::fromLanguageDriver(std::uint8_t languageDriver) {
    // The language drivers of dBASE, FoxPro and the shape-file writers that
    // name the two Windows code pages the editor has.
    switch (languageDriver) {
    case 0x03: // Windows ANSI
    case 0x57: // ANSI, ESRI shape files
    case 0x58: // Western European ANSI
    case 0x59: // Spanish ANSI
        return platform::CodePage::Windows1252;
    case 0xC8: // Eastern European Windows
        return platform::CodePage::Windows1250;
    default:
        return std::nullopt;
    }
}

std::optional<platform::CodePage> TableCodePage::fromName(std::string_view name) {
    // The name is lower-cased, then at most one prefix is stripped: CP1252 becomes 1252, while
    // windows-cp1250 keeps cp1250 and is not recognised.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string_view prefix : {"windows-", "cp"}) {
        if (lower.rfind(prefix, 0) == 0) {
            lower.erase(0, prefix.size());
            break;
        }
    }
    if (lower == "1250") return platform::CodePage::Windows1250;
    if (lower == "1252") return platform::CodePage::Windows1252;
    return std::nullopt;
}

std::vector<platform::CodePage> TableCodePage::all() {
    return {platform::CodePage::Windows1250, platform::CodePage::Windows1252};
}

std::string TableCodePage::description(platform::CodePage cp) {
    const std::string name = platform::codePageName(cp);
    switch (cp) {
    case platform::CodePage::Windows1250:
        return texts::text(texts::kCentralEuropeanCodePage, {name});
    case platform::CodePage::Windows1252:
        return texts::text(texts::kWesternEuropeanCodePage, {name});
    }
    // Reached only for a value outside the two listed, which gets its bare name.
    return name;
}

std::string convertText(std::string_view bytes, platform::CodePage from, platform::CodePage to) {
    // Otherwise the bytes pass through UTF-8 on their way to the target.
    if (from == to) return std::string(bytes);
    return platform::toCodePage(platform::toUtf8(bytes, from), to);
}

} // namespace editor
