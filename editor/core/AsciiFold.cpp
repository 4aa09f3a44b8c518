/*
 * Case-insensitive helpers that fold only the bytes a to z to upper case. upper returns a folded
 * copy of a text. compare walks both texts byte by byte after folding, comparing the bytes as
 * unsigned values. contains scans for a needle that the caller has already folded.
 */
#include "AsciiFold.h"

#include <algorithm>

namespace editor {

std::string AsciiFold::upper(std::string_view text) {
    std::string folded(text);
    for (char &c : folded)
        c = upper(c);
    return folded;
}

int AsciiFold::compare(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(upper(a[i]));
        const auto y = static_cast<unsigned char>(upper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // When one text is a prefix of the other, the shorter one sorts first: "ab" is before "ABC".
    return a.size() < b.size() ? -1 : 1;
}

bool AsciiFold::contains(std::string_view text, std::string_view upperNeedle) {
    if (upperNeedle.empty()) return true;
    if (upperNeedle.size() > text.size()) return false;
    const char first = upperNeedle.front();
    // Each start from 0 to lastStart is tried: a 3-byte needle in a 5-byte text tries starts 0, 1
    // and 2.
    const std::size_t lastStart = text.size() - upperNeedle.size();
    for (std::size_t at = 0; at <= lastStart; ++at) {
        if (upper(text[at]) != first) continue;
        std::size_t k = 1;
        while (k < upperNeedle.size() && upper(text[at + k]) == upperNeedle[k])
            ++k;
        if (k == upperNeedle.size()) return true;
    }
    return false;
}

} // namespace editor
