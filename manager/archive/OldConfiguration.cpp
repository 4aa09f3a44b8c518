/*
 * Finds an earlier installation's configuration file and reads the PROJECT and DRAWINGS folder
 * entries out of its text. findOldConfiguration picks the file, parseOldConfiguration walks the
 * text piece by piece, and readOldConfiguration joins them: it reads the file, parses it with the
 * file system's code page, and anchors relative folders at the program folder.
 */
#include "OldConfiguration.h"

#include "platform/TextCase.h"
#include "platform/TextTrim.h"

namespace manager {
namespace {

constexpr std::size_t kPieceLength = 255;
// A line counted with one character for its line end must reach five: "ab\r\n" gives the line
// "ab", 2 + 1 = 3, so it is skipped.
constexpr std::size_t kShortestEntryLine = 5;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The next piece of the text: up to and including a line feed, at most 255 characters.
std::string_view nextPiece(std::string_view &text) {
    std::size_t end = text.find('\n');
    end = end == std::string_view::npos ? text.size() : end + 1;
    // A line longer than 255 characters is split; its remainder becomes the next piece and is
    // parsed as if it were a line of its own.
    end = std::min(end, kPieceLength);
    const std::string_view piece = text.substr(0, end);
    text.remove_prefix(end);
    return piece;
}

// A piece without its line end (a line feed, or a carriage return and a line
// feed); `hadLineEnd` tells whether there was one.
std::string_view withoutLineEnd(std::string_view piece, bool &hadLineEnd) {
    hadLineEnd = !piece.empty() && piece.back() == '\n';
    if (hadLineEnd) piece.remove_suffix(1);
    // A carriage return is dropped only when a line feed followed it.
    if (hadLineEnd && !piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
    return piece;
}

bool isAbsoluteFolder(const std::string &folder) {
    if (!folder.empty() && (folder.front() == '/' || folder.front() == '\\')) return true;
    // A drive prefix such as "C:" also counts as absolute; anything else gets joined to the
    // program folder.
    return folder.size() >= 2 && folder[1] == ':';
}

} // namespace

std::optional<std::string> findOldConfiguration(const platform::Fs &fs, const std::string &programFolder) {
    for (const char *name : {"Config.eqn", "Config.weq"}) {
        const std::string path = platform::Fs::join(programFolder, name);
        if (fs.fileExists(path)) return path;
    }
    return std::nullopt;
}

std::optional<OldFolders> parseOldConfiguration(std::string_view text, platform::CodePage cp) {
    std::optional<std::string> project, drawings;
    while (!text.empty()) {
        const std::string_view piece = nextPiece(text);
        // The loop runs only on non-empty text and a piece takes at least one character, so
        // front() always has one to read.
        if (piece.front() == '@') continue;
        bool hadLineEnd = false;
        const std::string_view line = withoutLineEnd(piece, hadLineEnd);
        if (line.size() + (hadLineEnd ? 1 : 0) < kShortestEntryLine) continue;

        std::string_view rest = platform::trim(line);
        std::size_t wordEnd = 0;
        while (wordEnd < rest.size() && !isBlank(rest[wordEnd]))
            ++wordEnd;
        const std::string_view word = rest.substr(0, wordEnd);
        const std::string value(platform::trim(rest.substr(wordEnd)));
        // Only the first line of each entry counts; later lines with the same word are ignored.
        if (!project && platform::equalsIgnoringCase(word, "PROJECT", cp))
            project = value;
        else if (!drawings && platform::equalsIgnoringCase(word, "DRAWINGS", cp))
            drawings = value;
    }
    // An entry whose value is empty counts as missing.
    if (!project || !drawings || project->empty() || drawings->empty()) return std::nullopt;
    return OldFolders{*project, *drawings};
}

std::optional<OldFolders> readOldConfiguration(const platform::Fs &fs, const std::string &configPath,
                                               const std::string &programFolder) {
    const auto text = fs.readFile(configPath);
    if (!text) return std::nullopt;
    auto folders = parseOldConfiguration(*text, fs.codePage());
    if (!folders) return std::nullopt;
    for (std::string *folder : {&folders->project, &folders->drawings})
        if (!isAbsoluteFolder(*folder)) *folder = platform::Fs::join(programFolder, *folder);
    return folders;
}

} // namespace manager
