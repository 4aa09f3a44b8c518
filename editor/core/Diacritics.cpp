#include "Diacritics.h"

#include <array>

namespace editor {

namespace {

// windows-1250 code -> plain letter, 0 where the byte stays.
constexpr std::array<char, 256> plainLetters() {
    std::array<char, 256> table{};
    const struct {
        unsigned char code;
        char letter;
    } pairs[] = {
        {0xC1, 'A'}, {0xE1, 'a'}, // Á á
        {0xC8, 'C'}, {0xE8, 'c'}, // Č č
        {0xCF, 'D'}, {0xEF, 'd'}, // Ď ď
        {0xC9, 'E'}, {0xE9, 'e'}, // É é
        {0xCC, 'E'}, {0xEC, 'e'}, // Ě ě
        {0xCD, 'I'}, {0xED, 'i'}, // Í í
        {0xD2, 'N'}, {0xF2, 'n'}, // Ň ň
        {0xD3, 'O'}, {0xF3, 'o'}, // Ó ó
        {0xD8, 'R'}, {0xF8, 'r'}, // Ř ř
        {0x8A, 'S'}, {0x9A, 's'}, // Š š
        {0x8D, 'T'}, {0x9D, 't'}, // Ť ť
        {0xDA, 'U'}, {0xFA, 'u'}, // Ú ú
        {0xD9, 'U'}, {0xF9, 'u'}, // Ů ů
        {0xDD, 'Y'}, {0xFD, 'y'}, // Ý ý
        {0x8E, 'Z'}, {0x9E, 'z'}, // Ž ž
    };
    for (const auto &pair : pairs)
        table[pair.code] = pair.letter;
    return table;
}

constexpr std::array<char, 256> kPlain = plainLetters();

} // namespace

char Diacritics::plain(char c) {
    const char letter = kPlain[static_cast<unsigned char>(c)];
    return letter ? letter : c;
}

std::string Diacritics::removed(std::string_view text) {
    std::string result(text);
    for (char &c : result)
        c = plain(c);
    return result;
}

} // namespace editor
