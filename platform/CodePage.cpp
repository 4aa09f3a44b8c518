#include "CodePage.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

// Base letters for the letters of Central and Western European alphabets, used
// when the target code page lacks the accented letter (an English build showing
// a Czech text). Keys are Unicode code points.
const std::unordered_map<char32_t, char> &baseLetters() {
    static const std::unordered_map<char32_t, char> table = {
        {U'Á', 'A'},      {U'Ä', 'A'},       {U'Ą', 'A'},       {U'Č', 'C'},      {U'Ć', 'C'},
        {U'Ç', 'C'},      {U'Ď', 'D'},       {U'Đ', 'D'},       {U'É', 'E'},      {U'Ě', 'E'},
        {U'Ë', 'E'},      {U'Ę', 'E'},       {U'Í', 'I'},       {U'Ĺ', 'L'},      {U'Ľ', 'L'},
        {U'Ł', 'L'},      {U'Ň', 'N'},       {U'Ń', 'N'},       {U'Ó', 'O'},      {U'Ô', 'O'},
        {U'Ö', 'O'},      {U'Ő', 'O'},       {U'Ŕ', 'R'},       {U'Ř', 'R'},      {U'Š', 'S'},
        {U'Ś', 'S'},      {U'Ş', 'S'},       {U'Ť', 'T'},       {U'Ţ', 'T'},      {U'Ú', 'U'},
        {U'Ů', 'U'},      {U'Ü', 'U'},       {U'Ű', 'U'},       {U'Ý', 'Y'},      {U'Ž', 'Z'},
        {U'Ź', 'Z'},      {U'Ż', 'Z'},       {U'á', 'a'},       {U'ä', 'a'},      {U'ą', 'a'},
        {U'ă', 'a'},      {U'č', 'c'},       {U'ć', 'c'},       {U'ç', 'c'},      {U'ď', 'd'},
        {U'đ', 'd'},      {U'é', 'e'},       {U'ě', 'e'},       {U'ë', 'e'},      {U'ę', 'e'},
        {U'í', 'i'},      {U'î', 'i'},       {U'ĺ', 'l'},       {U'ľ', 'l'},      {U'ł', 'l'},
        {U'ň', 'n'},      {U'ń', 'n'},       {U'ó', 'o'},       {U'ô', 'o'},      {U'ö', 'o'},
        {U'ő', 'o'},      {U'ŕ', 'r'},       {U'ř', 'r'},       {U'š', 's'},      {U'ś', 's'},
        {U'ş', 's'},      {U'ť', 't'},       {U'ţ', 't'},       {U'ú', 'u'},      {U'ů', 'u'},
        {U'ü', 'u'},      {U'ű', 'u'},       {U'ý', 'y'},       {U'ž', 'z'},      {U'ź', 'z'},
        {U'ż', 'z'},      {U'\u2019', '\''}, {U'\u2018', '\''}, {U'\u201C', '"'}, {U'\u201D', '"'},
        {U'\u2013', '-'}, {U'\u2014', '-'},
    };
    return table;
}

// Length of the UTF-8 sequence that starts with byte `lead` (1 for invalid leads).
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

char32_t decodeOne(std::string_view seq) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(seq[i]); };
    switch (seq.size()) {
    case 2:
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4:
        return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default:
        return b(0);
    }
}

constexpr char32_t invalidSequence = 0xFFFD;

// The code point that starts at `pos` and its length in bytes. A malformed
// sequence (a stray continuation byte, a lead byte without its continuation
// bytes) counts as one invalid byte, so the bytes after it are not swallowed.
std::pair<char32_t, std::size_t> nextCodePoint(std::string_view utf8, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(utf8[pos]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t n = sequenceLength(lead);
    if (n == 1 || pos + n > utf8.size()) return {invalidSequence, 1};
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(utf8[pos + k]) & 0xC0) != 0x80) return {invalidSequence, 1};
    return {decodeOne(utf8.substr(pos, n)), n};
}

// The 256-entry decoding table of a code page, built once from iconv. Decoding
// through a table keeps bulk conversions (a grid of a million rows) cheap, and
// the reverse map serves encoding.
struct CodePageTables {
    std::array<std::string, 256> utf8;         // byte -> UTF-8 text
    std::unordered_map<char32_t, char> encode; // code point -> byte
};

const CodePageTables &tables(CodePage cp) {
    static std::once_flag once[2];
    static CodePageTables built[2];
    const int index = cp == CodePage::Windows1250 ? 0 : 1;
    std::call_once(once[index], [&] {
        CodePageTables &t = built[index];
        iconv_t cd = iconv_open("UTF-8", cp == CodePage::Windows1250 ? "CP1250" : "CP1252");
        for (int byte = 0; byte < 256; ++byte) {
            char in = static_cast<char>(byte);
            char out[8] = {};
            char *inPtr = &in;
            char *outPtr = out;
            std::size_t inLeft = 1, outLeft = sizeof out;
            std::string text;
            if (cd != reinterpret_cast<iconv_t>(-1) &&
                iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) {
                text.assign(out, outPtr);
            } else if (byte < 0x80) {
                text.assign(1, static_cast<char>(byte));
            } else {
                // A byte the code page leaves undefined stands for the C1
                // control character of the same number (no defined byte maps
                // there), so such a byte survives a trip through Unicode.
                const auto control = static_cast<char32_t>(byte);
                text = {static_cast<char>(0xC0 | (control >> 6)), static_cast<char>(0x80 | (control & 0x3F))};
            }
            if (cd != reinterpret_cast<iconv_t>(-1)) iconv(cd, nullptr, nullptr, nullptr, nullptr);
            t.utf8[byte] = text;
            t.encode.emplace(decodeOne(text), static_cast<char>(byte));
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    });
    return built[index];
}

} // namespace

const char *codePageName(CodePage cp) {
    return cp == CodePage::Windows1250 ? "windows-1250" : "windows-1252";
}

void appendUtf8(std::string &out, std::string_view bytes, CodePage cp) {
    const CodePageTables &t = tables(cp);
    for (unsigned char c : bytes) {
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else
            out += t.utf8[c];
    }
}

std::string toUtf8(std::string_view bytes, CodePage cp) {
    const CodePageTables &t = tables(cp);
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else
            out += t.utf8[c];
    }
    return out;
}

std::string toCodePage(std::string_view utf8, CodePage cp) {
    const CodePageTables &t = tables(cp);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        const auto [cpoint, n] = nextCodePoint(utf8, i);
        i += n;
        if (auto hit = t.encode.find(cpoint); hit != t.encode.end()) {
            out.push_back(hit->second);
        } else if (auto base = baseLetters().find(cpoint); base != baseLetters().end()) {
            out.push_back(base->second);
        } else {
            out.push_back('?');
        }
    }
    return out;
}

bool appendExactCodePage(std::string &out, std::string_view utf8, CodePage cp) {
    const CodePageTables &t = tables(cp);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        const auto [cpoint, n] = nextCodePoint(utf8, i);
        const auto hit = t.encode.find(cpoint);
        if (hit == t.encode.end()) return false;
        out.push_back(hit->second);
        i += n;
    }
    return true;
}

bool isRepresentable(std::string_view utf8, CodePage cp) {
    const CodePageTables &t = tables(cp);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const auto [cpoint, n] = nextCodePoint(utf8, i);
        if (!t.encode.count(cpoint)) return false;
        i += n;
    }
    return true;
}

} // namespace platform
