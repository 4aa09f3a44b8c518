/*
 * Starts a shell script as the CAD program through the Qt launcher and reads back what it
 * received. This checks that a drawing path containing blanks, quotes and a semicolon arrives as
 * one argument, and that the program runs in the working folder.
 */
#include "OpeningFixture.h"

#include "platform/qt/QtLauncher.h"

#include <QCoreApplication>

#include <chrono>
#include <sstream>
#include <thread>

namespace opening_test {
namespace {

// The catalogue's context starts programs for real.
class OpeningLaunchTest : public OpeningFixture {
protected:
    // Points the catalogue's context at qtLauncher_, so that opening a document really starts a
    // process.
    OpeningLaunchTest() { programLauncher_ = &qtLauncher_; }

    platform::QtLauncher qtLauncher_{platform::CodePage::Windows1250};
};

// Waits until the file exists or the deadline passes.
bool waitForFile(const fs::path &file, std::chrono::seconds deadline) {
    // Polls every 50 ms; the deadline is checked only while the file is still missing.
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!fs::exists(file)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

TEST_F(OpeningLaunchTest, DrawingPathReachesTheCadProgramAsOneArgument) {
    int argc = 1;
    char name[] = "manager_handoff_launch_tests";
    char *argv[] = {name, nullptr};
    // The Qt process start needs an application object; argc and argv stay alive for its whole
    // lifetime.
    QCoreApplication app(argc, argv);

    // A stand-in CAD program: writes its arguments one per line and then its
    // current folder, and renames the file into place when it is complete.
    const fs::path output = path("received.txt");
    const fs::path script = path("fake cad.sh");
    writeBytes(script, "#!/bin/sh\n"
                       "{ for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done; pwd -P; } > '" +
                           output.string() +
                           ".part'\n"
                           "mv '" +
                           output.string() + ".part' '" + output.string() + "'\n");
    // owner_all makes the script executable.
    fs::permissions(script, fs::perms::owner_all);

    // Double quotes, a semicolon and a single quote would split or end the argument if the path
    // went through a shell command line.
    const fs::path working = path("Work \"quoted\"; and 'more'");
    fs::create_directories(working / "J01");
    writeBytes(working / "J01" / "J01I101.Dwg", "drawing");
    settings_.pathWorking = working.string();
    settings_.pathAcad = script.string();
    // Without the configuration option, the script receives only the drawing path.
    settings_.acadCfg.clear();

    manager::openSelectedDocument(*catalogue_, document("101"));

    // The streamed text is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(ui_.messages().empty()) << ui_.messages().front().text;
    ASSERT_TRUE(waitForFile(output, std::chrono::seconds(20)));
    // pwd -P prints the folder with links resolved, hence canonical() here.
    const std::vector<std::string> expected = {(working / "J01" / "J01I101.Dwg").string(),
                                               fs::canonical(working).string()};
    EXPECT_EQ(lines(readBytes(output)), expected);
}

} // namespace
} // namespace opening_test
