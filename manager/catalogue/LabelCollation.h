#pragma once

#include "platform/CodePage.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace manager {

// The alphabetical order of catalogue labels.
//
// Letter case is ignored. Accented vowels and the other accented letters sort
// with their base letter (á with a, ů with u); the Czech letters č, ř, š and ž
// are letters of their own that follow c, r, s and z. The digraph "ch" is
// treated as c followed by h: labels are mostly codes and numbers, and a
// two-character letter would make "CH1" sort after "H9", which surprises
// users of the code lists more than it helps Czech words.
// Blanks and punctuation come before digits, digits before letters. Labels
// equal at that level are ordered by accents, then by letter case (lower
// first), then by bytes, so the order is total and stable.
class LabelCollation {
public:
    explicit LabelCollation(platform::CodePage cp);

    // <0, 0 or >0 like strcmp.
    int compare(std::string_view a, std::string_view b) const;
    bool less(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

private:
    struct Weight {
        std::uint16_t primary = 0; // letter group
        std::uint8_t accent = 0;   // 0 plain, else which accent
        std::uint8_t upper = 0;    // 1 for capitals
    };
    void assignLetters(platform::CodePage cp);
    int compareLevel(std::string_view a, std::string_view b, int level) const;

    std::array<Weight, 256> weights_{};
};

} // namespace manager
