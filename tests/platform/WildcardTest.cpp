/*
 * Runs matchesWildcard over a parameterized table of name, pattern, expected result and code page,
 * and each row becomes its own test instance. The rows cover the Windows file-search rules for
 * "*.*", "*.", a trailing ".*", '?' as exactly one character, '*' with backtracking, and letter
 * case folded in the row's code page.
 */
#include "platform/Wildcard.h"

#include <gtest/gtest.h>

using platform::CodePage;

namespace {

struct WildcardCase {
    const char *name;
    const char *pattern;
    bool matches;
    // Rows that give no code page are matched in Windows-1250; only the one Windows-1252 row
    // overrides it.
    CodePage cp = CodePage::Windows1250;
};

// An empty fixture whose only job is to bind WildcardCase as the parameter type for TEST_P.
class Wildcard : public testing::TestWithParam<WildcardCase> {};

// The failure message quotes the name and the pattern, because a parameterized instance is
// otherwise shown only by its index.
TEST_P(Wildcard, MatchesLikeAWindowsFileSearch) {
    const WildcardCase &c = GetParam();
    EXPECT_EQ(platform::matchesWildcard(c.name, c.pattern, c.cp), c.matches)
        << "name \"" << c.name << "\" pattern \"" << c.pattern << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, Wildcard,
                         testing::Values(
                             // "*.*" is "every name", with or without an extension.
                             WildcardCase{"Grido.ini", "*.*", true}, WildcardCase{"README", "*.*", true},
                             WildcardCase{".hidden", "*.*", true}, WildcardCase{"a.b.c", "*.*", true},
                             WildcardCase{"x", "*", true},
                             // "*." is "names without an extension".
                             WildcardCase{"README", "*.", true}, WildcardCase{"readme.txt", "*.", false},
                             // A trailing ".*" also matches the bare name.
                             WildcardCase{"abc", "abc.*", true}, WildcardCase{"abc.dwg", "abc.*", true},
                             WildcardCase{"abcd", "abc.*", false}, WildcardCase{"A12_doc", "???_*.*", true},
                             // '?' is exactly one character.
                             WildcardCase{"A12_doc.dbf", "???_*.dbf", true},
                             WildcardCase{"A1_doc.dbf", "???_*.dbf", false},
                             WildcardCase{"A123_doc.dbf", "???_*.dbf", false}, WildcardCase{"ab", "?", false},
                             // '*' runs, with backtracking.
                             WildcardCase{"x.dbf", "*.dbf", true}, WildcardCase{"x.dbf.bak", "*.dbf", false},
                             WildcardCase{"mississippi", "*sip*", true}, WildcardCase{"aXbXc", "a*b*c", true},
                             WildcardCase{"abc", "a*d", false}, WildcardCase{"ELx123.dwg", "EL*.*", true},
                             WildcardCase{"XEL.dwg", "EL*.*", false},
                             // Letter case is ignored, for accented letters too.
                             WildcardCase{"A12I101.DWG", "a12i*.dwg", true},
                             WildcardCase{"a12i101.dwg", "A12I???.Dwg", true},
                             WildcardCase{"\x8Elu\x9D.txt", "\x9Elu\x8D.TXT", true}, // Žluť / žlŤ
                             WildcardCase{"\xC8"
                                          "ap.txt",
                                          "\xE8"
                                          "ap.*",
                                          true}, // Čap / čap
                             WildcardCase{"\x8C"
                                          "uvre",
                                          "\x9C"
                                          "uvre",
                                          true, CodePage::Windows1252}, // Œuvre / œuvre
                             WildcardCase{"\xDF", "\xFF", false}));     // ß is not ˙

} // namespace
