/*
 * Tests readLockKeyState against a fake LED folder laid out as one subfolder per LED, each holding
 * a brightness file. The fixture creates a fresh temporary folder for each test with mkdtemp and
 * deletes it in TearDown. One test shows that a key counts as on when any keyboard's LED for it is
 * lit. The other shows that a missing folder reads as all keys off.
 */
#include "manager/app/LockKeyState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class LockKeyStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "leds-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        leds_ = pattern;
    }
    void TearDown() override { fs::remove_all(leds_); }
    void led(const std::string &name, int brightness) {
        fs::create_directories(leds_ / name);
        std::ofstream(leds_ / name / "brightness") << brightness << "\n";
    }
    fs::path leds_;
};

// Caps lock is on because input7 is lit, even though input3 is not.
TEST_F(LockKeyStateTest, AKeyIsOnWhenAnyKeyboardShowsItsLed) {
    led("input3::capslock", 0);
    led("input7::capslock", 1);
    led("input3::numlock", 1);
    led("input3::scrolllock", 0);
    led("phy0-led", 1);
    const manager::LockKeyState state = manager::readLockKeyState(leds_.string());
    EXPECT_TRUE(state.capsLock);
    EXPECT_TRUE(state.numLock);
    EXPECT_FALSE(state.scrollLock);
}

// A folder that does not exist gives all three keys off instead of failing.
TEST_F(LockKeyStateTest, NoLedsMeanEveryKeyOff) {
    const manager::LockKeyState state = manager::readLockKeyState((leds_ / "missing").string());
    EXPECT_FALSE(state.capsLock || state.numLock || state.scrollLock);
}

} // namespace
