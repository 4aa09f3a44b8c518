/*
 * Matches names against Windows-style patterns. One scanning matcher handles '*' and '?', folding
 * case byte by byte in the code page. The public function retries that matcher with a shortened
 * pattern for the ".*" and trailing "." forms.
 */
#include "Wildcard.h"

#include "TextCase.h"

namespace platform {
namespace {

// '*' and '?' over the whole name, with backtracking to the last '*' only:
// linear in practice, never exponential.
bool matchesPlain(std::string_view name, std::string_view pattern, CodePage cp) {
    // n and p walk the name and the pattern; starAt remembers the last '*' seen, and nameAtStar
    // the name position that star currently stops at.
    std::size_t n = 0, p = 0;
    std::size_t starAt = std::string_view::npos, nameAtStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            nameAtStar = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || foldCase(pattern[p], cp) == foldCase(name[n], cp))) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            // On a mismatch after a '*', the star swallows one more name character and the pattern
            // restarts just after it. Example: "a*c" on "abxc": 'a' matches, the star first stops
            // at 'b', then 'b' and 'x' fail against 'c' and are swallowed, and 'c' matches at the
            // end.
            p = starAt + 1;
            n = ++nameAtStar;
        } else {
            return false;
        }
    }
    // Stars left at the end of the pattern match the empty rest, so "abc*" matches "abc".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

bool matchesWildcard(std::string_view name, std::string_view pattern, CodePage cp) {
    if (matchesPlain(name, pattern, cp)) return true;
    if (endsWith(pattern, ".*")) return matchesPlain(name, pattern.substr(0, pattern.size() - 2), cp);
    // Only a single trailing '.' means "no extension"; a pattern ending in ".." is left to plain
    // matching.
    if (endsWith(pattern, ".") && !endsWith(pattern, "..")) {
        return name.find('.') == std::string_view::npos &&
               matchesPlain(name, pattern.substr(0, pattern.size() - 1), cp);
    }
    return false;
}

} // namespace platform
