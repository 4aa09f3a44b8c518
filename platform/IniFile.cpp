/*
 * Keeps a profile file as a list of lines, each with its own line end, so text() gives back the
 * parsed bytes unchanged until setValue edits one line or inserts new ones. Lookups go through
 * findSection, which gives the line after a header, then findKey, which scans only up to the next
 * header. The static calls read the file through Fs and look up one value, or apply setValue per
 * key and hand the whole new text to writeFileSafely.
 */
#include "IniFile.h"

#include "Fs.h"
#include "SafeFile.h"
#include "TextCase.h"
#include "TextTrim.h"

#include <cerrno>
#include <charconv>

namespace platform {
namespace {

bool hasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

// Splits at each LF, and a CR is dropped only right before an LF, so a lone CR stays in the
// content. Example: "a\r\nb" gives ("a", CR LF) and ("b", ""), and text() rebuilds it exactly.
// Empty bytes give no lines.
IniFile IniFile::parse(std::string_view bytes, CodePage cp) {
    IniFile ini(cp);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t newline = bytes.find('\n', pos);
        Line line;
        if (newline == std::string_view::npos) {
            line.content = std::string(bytes.substr(pos));
            pos = bytes.size();
        } else {
            std::string_view content = bytes.substr(pos, newline - pos);
            const bool crlf = !content.empty() && content.back() == '\r';
            if (crlf) content.remove_suffix(1);
            line.content = std::string(content);
            line.end = crlf ? "\r\n" : "\n";
            pos = newline + 1;
        }
        ini.lines_.push_back(std::move(line));
    }
    return ini;
}

std::string IniFile::text() const {
    std::string out;
    for (const Line &line : lines_)
        out += line.content + line.end;
    return out;
}

std::optional<std::string> IniFile::sectionName(const Line &line) const {
    const std::string_view text = trim(line.content);
    if (text.empty() || text.front() != '[') return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Only a trimmed line that starts with '[' and holds a ']' is a header, and text after the
    // first ']' is ignored, so "[ grido ] x" names "grido".
    return std::string(trim(text.substr(1, close - 1)));
}

std::optional<std::string> IniFile::keyName(const Line &line) const {
    const std::string_view text = trim(line.content);
    if (text.empty() || text.front() == ';' || text.front() == '#' || text.front() == '[')
        return std::nullopt;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    // The name is the trimmed text before the first '=', so "a=b=c" has key "a".
    return std::string(trim(text.substr(0, equals)));
}

std::optional<std::size_t> IniFile::findSection(std::string_view section) const {
    const std::string_view wanted = trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i]);
        // The body starts after the header, and for a header on the last line that is
        // lines_.size(), an empty body. The first matching header wins.
        if (name && equalsIgnoringCase(*name, wanted, cp_)) return i + 1;
    }
    return std::nullopt;
}

std::size_t IniFile::sectionEnd(std::size_t bodyStart) const {
    std::size_t i = bodyStart;
    while (i < lines_.size() && !sectionName(lines_[i]))
        ++i;
    return i;
}

std::optional<std::size_t> IniFile::findKey(std::size_t bodyStart, std::string_view key) const {
    const std::string_view wanted = trim(key);
    const std::size_t end = sectionEnd(bodyStart);
    for (std::size_t i = bodyStart; i < end; ++i) {
        const auto name = keyName(lines_[i]);
        if (name && equalsIgnoringCase(*name, wanted, cp_)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    const auto body = findSection(section);
    if (!body) return std::nullopt;
    const auto index = findKey(*body, key);
    if (!index) return std::nullopt;
    const std::string &content = lines_[*index].content;
    // findKey only returns lines where keyName found an '=', so this find always succeeds.
    // Example: 'Path = "C:\x"' reads as C:\x.
    std::string_view text = trim(std::string_view(content).substr(content.find('=') + 1));
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return std::string(text);
}

// Added lines follow the file's first line end; files written by Windows
// programs, and new files, end their lines with CR LF.
std::string IniFile::newLineEnd() const {
    for (const Line &line : lines_)
        if (!line.end.empty()) return line.end;
    return "\r\n";
}

void IniFile::insertLine(std::size_t index, std::string content) {
    // The end is chosen before the previous line is mended, so a file of one unterminated line
    // gets CR LF on both lines.
    const std::string end = newLineEnd();
    // The line before the new one may be the last line of a file without a
    // final line end.
    if (index > 0 && lines_[index - 1].end.empty()) lines_[index - 1].end = end;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), Line{std::move(content), end});
}

bool IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view sectionText = trim(section);
    const std::string_view keyText = trim(key);
    // Refusing these keeps every added line parseable back to the same section and key, and
    // nothing is changed on refusal.
    if (sectionText.empty() || keyText.empty() || hasLineBreak(section) || hasLineBreak(key) ||
        hasLineBreak(value) || sectionText.find(']') != std::string_view::npos ||
        keyText.find('=') != std::string_view::npos || keyText.front() == '[' || keyText.front() == ';' ||
        keyText.front() == '#')
        return false;

    const auto body = findSection(sectionText);
    if (!body) {
        // A missing section goes at the end of the file, followed by its key.
        insertLine(lines_.size(), "[" + std::string(sectionText) + "]");
        insertLine(lines_.size(), std::string(keyText) + "=" + std::string(value));
        return true;
    }
    if (const auto index = findKey(*body, keyText)) {
        std::string &content = lines_[*index].content;
        // Blanks after the '=' are kept and everything after them is replaced: "Key = old" set to
        // "new" becomes "Key = new".
        std::size_t valueStart = content.find('=') + 1;
        while (valueStart < content.size() && kBlanks.find(content[valueStart]) != std::string_view::npos)
            ++valueStart;
        content = content.substr(0, valueStart) + std::string(value);
        return true;
    }
    // After the section's last non-blank line, so blank lines that separate
    // it from the next section stay where they are.
    std::size_t insertAt = sectionEnd(*body);
    while (insertAt > *body && trim(lines_[insertAt - 1].content).empty())
        --insertAt;
    insertLine(insertAt, std::string(keyText) + "=" + std::string(value));
    return true;
}

std::optional<std::string> IniFile::readValue(const Fs &fs, const std::string &path, std::string_view section,
                                              std::string_view key) {
    const auto bytes = fs.readFile(path);
    if (!bytes) return std::nullopt;
    // An unreadable or missing file gives nullopt, just as a missing key does.
    return parse(*bytes, fs.codePage()).value(section, key);
}

std::optional<int> IniFile::readInt(const Fs &fs, const std::string &path, std::string_view section,
                                    std::string_view key) {
    const auto text = readValue(fs, path, section, key);
    if (!text) return std::nullopt;
    std::string_view digits = *text;
    // from_chars takes no leading '+', so it is dropped here. Parsing stops at the first non-digit
    // ("12px" gives 12), and a number beyond int's range gives nullopt.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end == digits.data()) return std::nullopt;
    return number;
}

bool IniFile::writeValue(const Fs &fs, const std::string &path, std::string_view section,
                         std::string_view key, std::string_view value) {
    return writeValues(fs, path, section, {{std::string(key), std::string(value)}});
}

bool IniFile::writeValues(const Fs &fs, const std::string &path, std::string_view section,
                          const KeyValues &values, int *error) {
    if (error) *error = 0;
    IniFile ini(fs.codePage());
    const bool existed = fs.exists(path);
    if (existed) {
        const auto bytes = fs.readFile(path);
        if (!bytes) {
            // A failed read may leave errno at 0, and EIO is then reported.
            if (error) *error = errno != 0 ? errno : EIO;
            return false;
        }
        ini = parse(*bytes, fs.codePage());
    }
    const std::string before = ini.text();
    for (const auto &[key, value] : values)
        if (!ini.setValue(section, key, value)) return false;
    const std::string after = ini.text();
    // An existing file whose text is unchanged is not rewritten, but a missing one is always
    // created, even from empty values.
    if (existed && after == before) return true;
    return writeFileSafely(path, after, fs.codePage(), error);
}

} // namespace platform
