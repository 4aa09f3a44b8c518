// The sample job list read by dbfread, a dBASE reader that shares no code with
// our library: the demo tables are ordinary dBASE III files.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *kPython = "/usr/bin/python3";

TEST(IndependentReader, ReadsTheSampleJobList) {
    // Skips instead of failing where no interpreter exists, so the check runs only on machines
    // that can run the independent reader.
    if (::access(kPython, X_OK) != 0) GTEST_SKIP() << kPython << " is not installed";
    const std::string table = std::string(DEMO_USER_STAGING) + "/Project/_project.dbf";
    // Both paths are single-quoted so spaces survive the shell; cp1250 tells the script the code
    // page of the character fields.
    const std::string command = std::string(kPython) + " '" + READ_DBF_SCRIPT + "' '" + table + "' cp1250";
    std::FILE *pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    // fread returns 0 at the end of the pipe, which ends the loop; each chunk is appended by its
    // byte count.
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit status 3 is treated as the missing dbfread module, so the test skips rather than fails.
    if (WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "the Python module dbfread is not installed (Debian: python3-dbfread)";
    ASSERT_EQ(WEXITSTATUS(status), 0) << output;

    // These are plain substring searches in the script's JSON-like output; the first one also
    // requires KOD to be listed directly before NAZEV_1.
    EXPECT_NE(output.find(R"("fields": ["KOD", "NAZEV_1")"), std::string::npos) << output;
    EXPECT_NE(output.find(R"("KOD": "A12")"), std::string::npos) << output;
    EXPECT_NE(output.find(R"("NAZEV_1": "Rekonstrukce základní školy Žďárská")"), std::string::npos)
        << output;
    EXPECT_NE(output.find(R"("INVESTOR": "Město Šťáhlavy")"), std::string::npos) << output;
}

} // namespace
