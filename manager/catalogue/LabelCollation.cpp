/*
 * Builds a 256-entry weight table for one code page and compares labels byte by byte through it,
 * in four passes. The constructor gives every byte its own value as primary weight and lifts
 * digits and ASCII letters above that range. assignLetters then maps each high byte whose
 * lower-case UTF-8 form is in kAccented onto its base letter's weight. compare asks compareLevel
 * for primary, accent, case and raw-byte differences in turn and stops at the first non-zero one.
 */
#include "LabelCollation.h"

#include "platform/TextCase.h"

#include <string>

namespace manager {

namespace {

// Byte values are all below 0x100, so any byte left at its own value (blanks, punctuation,
// unmatched high bytes) sorts before every digit, and digits sort before every letter.
constexpr std::uint16_t kDigitBase = 0x100;
constexpr std::uint16_t kLetterBase = 0x200;

// Accented lower-case letters (UTF-8) with their base letter. `ownLetter`
// marks the Czech letters that sort after their base letter instead of with it.
struct AccentedLetter {
    const char *utf8;
    char base;
    bool ownLetter;
};

constexpr AccentedLetter kAccented[] = {
    {"á", 'a', false}, {"ä", 'a', false}, {"à", 'a', false}, {"â", 'a', false}, {"ã", 'a', false},
    {"å", 'a', false}, {"ą", 'a', false}, {"ă", 'a', false}, {"č", 'c', true},  {"ć", 'c', false},
    {"ç", 'c', false}, {"ď", 'd', false}, {"đ", 'd', false}, {"é", 'e', false}, {"ě", 'e', false},
    {"ë", 'e', false}, {"è", 'e', false}, {"ê", 'e', false}, {"ę", 'e', false}, {"í", 'i', false},
    {"ì", 'i', false}, {"î", 'i', false}, {"ï", 'i', false}, {"ĺ", 'l', false}, {"ľ", 'l', false},
    {"ł", 'l', false}, {"ň", 'n', false}, {"ń", 'n', false}, {"ñ", 'n', false}, {"ó", 'o', false},
    {"ö", 'o', false}, {"ô", 'o', false}, {"ò", 'o', false}, {"õ", 'o', false}, {"ő", 'o', false},
    {"ø", 'o', false}, {"ř", 'r', true},  {"ŕ", 'r', false}, {"š", 's', true},  {"ś", 's', false},
    {"ş", 's', false}, {"ť", 't', false}, {"ţ", 't', false}, {"ú", 'u', false}, {"ů", 'u', false},
    {"ü", 'u', false}, {"ù", 'u', false}, {"û", 'u', false}, {"ű", 'u', false}, {"ý", 'y', false},
    {"ÿ", 'y', false}, {"ž", 'z', true},  {"ź", 'z', false}, {"ż", 'z', false},
};

// Letters are four apart so an own letter fits between two bases: c is 0x208, č 0x20A, d 0x20C.
std::uint16_t letterWeight(char base, bool ownLetter) {
    return static_cast<std::uint16_t>(kLetterBase + (base - 'a') * 4 + (ownLetter ? 2 : 0));
}

} // namespace

LabelCollation::LabelCollation(platform::CodePage cp) {
    for (int b = 0; b < 256; ++b)
        weights_[b].primary = static_cast<std::uint16_t>(b);
    for (int d = '0'; d <= '9'; ++d)
        weights_[d].primary = static_cast<std::uint16_t>(kDigitBase + d - '0');
    for (int c = 'a'; c <= 'z'; ++c) {
        weights_[c].primary = letterWeight(static_cast<char>(c), false);
        weights_[c - 'a' + 'A'].primary = weights_[c].primary;
        weights_[c - 'a' + 'A'].upper = 1;
    }
    assignLetters(cp);
}

void LabelCollation::assignLetters(platform::CodePage cp) {
    for (int b = 0x80; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const char lower = platform::foldCase(byte, cp);
        const std::string utf8 = platform::toUtf8(std::string_view(&lower, 1), cp);
        for (std::size_t i = 0; i < std::size(kAccented); ++i) {
            if (utf8 != kAccented[i].utf8) continue;
            Weight &w = weights_[b];
            w.primary = letterWeight(kAccented[i].base, kAccented[i].ownLetter);
            // The accent rank is the entry's position plus one, so plain letters (0) come first
            // and accents follow kAccented's order.
            w.accent = static_cast<std::uint8_t>(i + 1);
            // Set when folding changed the byte, that is, when the byte is a capital.
            w.upper = lower != byte ? 1 : 0;
            break;
        }
    }
}

int LabelCollation::compareLevel(std::string_view a, std::string_view b, int level) const {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Weight &wa = weights_[static_cast<unsigned char>(a[i])];
        const Weight &wb = weights_[static_cast<unsigned char>(b[i])];
        int diff = 0;
        switch (level) {
        case 0:
            diff = int(wa.primary) - int(wb.primary);
            break;
        case 1:
            diff = int(wa.accent) - int(wb.accent);
            break;
        case 2:
            diff = int(wa.upper) - int(wb.upper);
            break;
        // Level 3 compares raw bytes, so two bytes with identical weights still get an order, and
        // the result is zero only for equal labels.
        default:
            diff = int(static_cast<unsigned char>(a[i])) - int(static_cast<unsigned char>(b[i]));
        }
        if (diff != 0) return diff;
    }
    // A label that is the beginning of another sorts first.
    if (level == 0 && a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

int LabelCollation::compare(std::string_view a, std::string_view b) const {
    for (int level = 0; level < 4; ++level) {
        const int result = compareLevel(a, b, level);
        if (result != 0) return result;
    }
    return 0;
}

} // namespace manager
