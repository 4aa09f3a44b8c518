#pragma once

#include "CodePage.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Fs;

// A Windows private-profile file ("Grido.ini", "KolbinIniFile.ini") that is
// read and changed key by key while every other line stays as it was.
//
// Lines are "[section]", "key=value", comments (starting with ';' or '#'),
// blank lines and anything else; only the first two kinds mean something,
// the rest is kept byte for byte. Section and key names are compared without
// regard to letter case and surrounding blanks; where a name occurs twice the
// first occurrence counts. Values are raw code-page bytes, never re-encoded;
// reading trims the blanks around a value and one pair of double quotes that
// encloses it, as the Windows calls do. Each line keeps its own line end
// (CR LF or LF); lines added to a file use the file's line end, CR LF for a
// new file.
class IniFile {
public:
    explicit IniFile(CodePage cp) : cp_(cp) {}

    static IniFile parse(std::string_view bytes, CodePage cp);
    std::string text() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Replaces the value of an existing key in place (the text up to and
    // including the '=' stays), or adds "key=value" after the last entry of
    // the section, or adds the section at the end of the file. False, with
    // nothing changed, when a name or the value would break the line format
    // (line breaks, '=' in a key, ']' in a section name, an empty name).
    bool setValue(std::string_view section, std::string_view key, std::string_view value);

    // The private-profile calls on a file: one key read or written per call.
    // A file that does not exist reads as empty and is created by a write
    // (its folder must exist). Writing goes through SafeFile.
    static std::optional<std::string> readValue(const Fs &fs, const std::string &path,
                                                std::string_view section, std::string_view key);
    // The leading decimal number of the value ("50", "-3", "12px" -> 12);
    // nullopt when the key is missing or the value does not start with one.
    static std::optional<int> readInt(const Fs &fs, const std::string &path, std::string_view section,
                                      std::string_view key);
    static bool writeValue(const Fs &fs, const std::string &path, std::string_view section,
                           std::string_view key, std::string_view value);
    // Several keys of one section in one rewrite of the file, so a failure
    // leaves none of them changed. `error`, when given, receives the
    // system's reason of a failed write (0 otherwise).
    using KeyValues = std::vector<std::pair<std::string, std::string>>;
    static bool writeValues(const Fs &fs, const std::string &path, std::string_view section,
                            const KeyValues &values, int *error = nullptr);

private:
    struct Line {
        std::string content; // without the line end
        std::string end;     // "\r\n", "\n" or "" (last line without one)
    };

    std::optional<std::string> sectionName(const Line &line) const;
    std::optional<std::string> keyName(const Line &line) const;
    // Index of the first line of the section's body (after its header).
    std::optional<std::size_t> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(std::size_t bodyStart, std::string_view key) const;
    std::size_t sectionEnd(std::size_t bodyStart) const;
    std::string newLineEnd() const;
    void insertLine(std::size_t index, std::string content);

    CodePage cp_;
    std::vector<Line> lines_;
};

} // namespace platform
