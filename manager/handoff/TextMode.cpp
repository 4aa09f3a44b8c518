/*
 * Reproduces the C library's text mode: readTextPieces translates the bytes with translateLineEnds
 * and then cuts the text as a fixed-buffer line reader would, while toTextModeBytes does the
 * reverse for writing.
 */
#include "manager/handoff/TextMode.h"

namespace manager {

namespace {

constexpr char kEndOfText = '\x1a'; // Ctrl-Z: a text-mode read stops here

std::string translateLineEnds(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == kEndOfText) break;
        // Only a CR directly before an LF is dropped; a lone CR stays, so "a\r\r\nb" becomes
        // "a\r\nb".
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text.push_back(c);
    }
    return text;
}

} // namespace

std::vector<std::string> readTextPieces(std::string_view bytes, std::size_t maxPiece) {
    const std::string text = translateLineEnds(bytes);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && end - start < maxPiece) {
            // The post-increment keeps the line feed in its piece; with maxPiece 3, "abcdef\n"
            // gives "abc", "def" and "\n".
            if (text[end++] == '\n') break;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string toTextModeBytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') bytes.push_back('\r');
        bytes.push_back(c);
    }
    return bytes;
}

} // namespace manager
