/*
 * Checks the conversions between UTF-8 text and single-byte code pages in both directions. A
 * parameterized suite runs the same checks on each listed page: each byte must survive a round
 * trip, decode to text of its own, and be representable; malformed UTF-8 must cost as little as
 * possible. Two plain tests then convert a Czech sentence, exactly in Windows1250 and with
 * fallback letters in Windows1252.
 */
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <set>

using platform::CodePage;

namespace {

// Byte values 0 to 255 in order, so the whole page can go through one conversion at once.
std::string allBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

// Each TEST_P of this fixture runs once for every code page given to INSTANTIATE_TEST_SUITE_P
// below.
class EveryCodePage : public testing::TestWithParam<CodePage> {};

// Text that is shown and stored again unchanged must give back its bytes,
// including the few bytes the code page leaves undefined.
TEST_P(EveryCodePage, EveryByteSurvivesTheTripThroughUtf8) {
    const CodePage cp = GetParam();
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        // toCodePage must undo toUtf8 for every byte, so even a byte the page leaves undefined
        // needs a decoding that maps back to it.
        EXPECT_EQ(platform::toCodePage(platform::toUtf8(byte, cp), cp), byte) << "byte " << b;
        // isRepresentable must agree with the round trip and accept any text that came from the
        // page itself.
        EXPECT_TRUE(platform::isRepresentable(platform::toUtf8(byte, cp), cp)) << "byte " << b;
    }
    // One string with all 256 bytes catches conversions where one character disturbs the next.
    EXPECT_EQ(platform::toCodePage(platform::toUtf8(allBytes(), cp), cp), allBytes());
}

TEST_P(EveryCodePage, DistinctBytesDecodeToDistinctText) {
    const CodePage cp = GetParam();
    std::set<std::string> seen;
    for (int b = 0; b < 256; ++b)
        seen.insert(platform::toUtf8(std::string(1, static_cast<char>(b)), cp));
    // 256 distinct strings mean no two bytes share a decoding; if two did, the round trip above
    // could give back only one of them.
    EXPECT_EQ(seen.size(), 256u);
}

TEST_P(EveryCodePage, MalformedUtf8CostsOneCharacterAndKeepsWhatFollows) {
    const CodePage cp = GetParam();
    EXPECT_EQ(platform::toCodePage("a\xC5"
                                   "b",
                                   cp),
              "a?b"); // lead byte without continuation
    EXPECT_EQ(platform::toCodePage("\xA1"
                                   "x",
                                   cp),
              "?x");                                         // stray continuation byte
    EXPECT_EQ(platform::toCodePage("x\xE2\x82", cp), "x??"); // sequence cut off at the end
    // Malformed input still converts, with '?', but is not reported as representable.
    EXPECT_FALSE(platform::isRepresentable("a\xC5"
                                           "b",
                                           cp));
}

TEST_P(EveryCodePage, EuroSignIsByte0x80) {
    EXPECT_EQ(platform::toCodePage("\u20AC", GetParam()), "\x80");
    EXPECT_EQ(platform::toUtf8("\x80", GetParam()), "\u20AC");
}

// Only these two pages run the parameterized tests.
INSTANTIATE_TEST_SUITE_P(CodePages, EveryCodePage,
                         testing::Values(CodePage::Windows1250, CodePage::Windows1252));

TEST(CodePage, CzechTextToWindows1250AndBack) {
    const std::string czech = "Žluťoučký kůň";
    const std::string bytes = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2";
    // The expected bytes are checked in both directions below, so these letters must map one to
    // one in Windows1250.
    EXPECT_EQ(platform::toCodePage(czech, CodePage::Windows1250), bytes);
    EXPECT_EQ(platform::toUtf8(bytes, CodePage::Windows1250), czech);
    EXPECT_TRUE(platform::isRepresentable(czech, CodePage::Windows1250));
}

// The English build shows Czech names with the letters it has and the base
// letters of the others.
TEST(CodePage, EnglishBuildFallsBackToBaseLetters) {
    // A letter the page lacks becomes its base letter rather than '?'.
    EXPECT_EQ(platform::toCodePage("ř", CodePage::Windows1252), "r");
    EXPECT_EQ(platform::toCodePage("Žluťoučký kůň", CodePage::Windows1252), "\x8Elutou"
                                                                            "ck\xFD kun");
    EXPECT_FALSE(platform::isRepresentable("kůň", CodePage::Windows1252));
    EXPECT_EQ(platform::toCodePage("日本", CodePage::Windows1252), "??");
}

} // namespace
