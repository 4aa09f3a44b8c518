#include "TextCase.h"

#include <array>

namespace platform {
namespace {

using FoldTable = std::array<unsigned char, 256>;

// Upper- and lower-case pairs outside ASCII. In both code pages the block
// 0xC0..0xDE holds upper-case letters whose lower-case forms lie 0x20 higher,
// except 0xD7 (the multiplication sign); the other pairs are scattered.
FoldTable buildTable(CodePage cp) {
    FoldTable t{};
    for (int b = 0; b < 256; ++b)
        t[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b)
        t[b] = static_cast<unsigned char>(b + 0x20);
    for (int b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7) t[b] = static_cast<unsigned char>(b + 0x20);
    if (cp == CodePage::Windows1250) {
        // Š Ś Ť Ž Ź, Ł Ą Ş Ż Ľ
        for (auto [upper, lower] : {std::pair{0x8A, 0x9A},
                                    {0x8C, 0x9C},
                                    {0x8D, 0x9D},
                                    {0x8E, 0x9E},
                                    {0x8F, 0x9F},
                                    {0xA3, 0xB3},
                                    {0xA5, 0xB9},
                                    {0xAA, 0xBA},
                                    {0xAF, 0xBF},
                                    {0xBC, 0xBE}})
            t[upper] = static_cast<unsigned char>(lower);
    } else {
        // Š Œ Ž Ÿ
        for (auto [upper, lower] : {std::pair{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}})
            t[upper] = static_cast<unsigned char>(lower);
    }
    return t;
}

const FoldTable &table(CodePage cp) {
    static const FoldTable central = buildTable(CodePage::Windows1250);
    static const FoldTable western = buildTable(CodePage::Windows1252);
    return cp == CodePage::Windows1250 ? central : western;
}

} // namespace

char foldCase(char c, CodePage cp) {
    return static_cast<char>(table(cp)[static_cast<unsigned char>(c)]);
}

std::string foldCase(std::string_view text, CodePage cp) {
    const FoldTable &t = table(cp);
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b, CodePage cp) {
    if (a.size() != b.size()) return false;
    const FoldTable &t = table(cp);
    for (std::size_t i = 0; i < a.size(); ++i)
        if (t[static_cast<unsigned char>(a[i])] != t[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

} // namespace platform
