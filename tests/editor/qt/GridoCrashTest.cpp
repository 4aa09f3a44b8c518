// Crashes and file-size limits in the middle of a save.
//
// The real Grido, its application object and main window (offscreen, in a
// process of its own: this program started again with --save-child), and
// the real "Grido --from-csv" are killed with SIGKILL at random moments
// while they write a large table; afterwards the table on disk must be the
// old one or the new one, byte for byte. GRIDO_KILL_ROUNDS sets the number
// of rounds of each (scripts/kill-test.sh runs many).
//
// Under a file-size limit (ulimit -f) both must fail like on a full disk:
// told with the reason, the table as it was, no lock and no temporary file
// left behind.

#include "GridoTestSupport.h"

#include "editor/core/EditorDocument.h"
#include "editor/qt/CGridoApp.h"
#include "editor/qt/CGridoDoc.h"
#include "editor/qt/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char *kSaveChild = "--save-child";

// The child: Grido's application object over the table, a changed cell and
// the menu's Save, then the program's end as after closing the window. It
// writes "saving" just before the save starts and each message box text.
int saveChild(int argc, char *argv[]) {
    editor::CGridoApp::prepareProcess();
    QApplication app(argc, argv);
    editor::CGridoApp application;
    gridotest::MessageBoxAnswerer answerer(QMessageBox::Ok);
    if (!application.initInstance({QString::fromLocal8Bit(argv[2])})) return 3;
    // Not the current cell: the save stores the cell editor's text there.
    application.document()->document().model().setCellText(2, 3, "changed");
    QTimer::singleShot(0, [&] {
        std::cout << "saving" << std::endl;
        application.mainFrame()->findChild<QAction *>(QStringLiteral("fileSave"))->trigger();
        // exit(), unlike quit(), does not ask the windows to close: the
        // closing question is not part of this.
        QCoreApplication::exit(0);
    });
    app.exec();
    for (const QString &text : answerer.texts())
        std::cout << "message: " << text.toStdString() << std::endl;
    application.exitInstance();
    return 0;
}

std::string readBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A table of `rows` rows of about 100 bytes.
std::string largeTable(int rows) {
    const dbf::DbfTable layout = gridotest::layoutOf({"NAZEV:C:50", "CENA:N:12:2", "POZN:C:40"});
    std::vector<std::vector<std::string>> values;
    values.reserve(static_cast<std::size_t>(rows));
    for (int i = 1; i <= rows; ++i)
        values.push_back(
            {"row " + std::to_string(i), std::to_string(i) + ".25", "note " + std::to_string(i * 7)});
    return gridotest::tableBytes(layout, values);
}

std::string csvFor(int rows) {
    std::string csv = "NAZEV,CENA,POZN\r\n";
    for (int i = 1; i <= rows; ++i)
        csv += "imported " + std::to_string(i) + "," + std::to_string(i) + ",from csv\r\n";
    return csv;
}

// A started process with its standard output (and error) on a pipe.
class Child {
public:
    Child(const std::vector<std::string> &args, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], 1);
            ::dup2(fds[1], 2);
            ::close(fds[0]);
            ::close(fds[1]);
            if (fileSizeLimit) {
                const rlimit limit{*fileSizeLimit, *fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<char *> argv;
            for (const std::string &arg : args)
                argv.push_back(const_cast<char *>(arg.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        ::close(out_);
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    // Reads the output until it holds `text`; false at the end of the output
    // or after the timeout.
    bool waitFor(const std::string &text, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        const auto deadline = Clock::now() + timeout;
        while (output_.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }
    void kill() { ::kill(pid_, SIGKILL); }
    // Whether the process has ended (then waited for).
    bool ended() {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
        while (readSome(0)) {
        }
        status_ = status;
        waited_ = true;
        return true;
    }
    // The wait status.
    int wait() {
        if (waited_) return status_;
        while (readSome(-1)) {
        }
        ::waitpid(pid_, &status_, 0);
        waited_ = true;
        return status_;
    }
    const std::string &output() const { return output_; }

private:
    bool readSome(int timeoutMs) {
        pollfd fd{out_, POLLIN, 0};
        if (::poll(&fd, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool waited_ = false;
    int status_ = 0;
    std::string output_;
};

// About 5 MB of table: writing it takes long enough for random kills to
// land inside the write, and short enough for many rounds.
constexpr int kRows = 50000;

int rounds() {
    const char *text = std::getenv("GRIDO_KILL_ROUNDS");
    return text ? std::max(1, std::atoi(text)) : 5;
}

class GridoCrashTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "grido-crash-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        table_ = folder_ / "t.dbf";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // Files in the folder besides the table and the CSV: locks and
    // temporary files a killed writer left. Removed, as the user would after
    // a crash, so the next round starts clean.
    int clearLeftovers() {
        int count = 0;
        for (const auto &entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name == "t.dbf" || name == "in.csv") continue;
            fs::remove(entry.path());
            ++count;
        }
        return count;
    }
    // Whether the writer's hidden temporary file is in the folder: the new
    // table is being written.
    bool writing() const {
        std::error_code ec;
        for (const auto &entry : fs::directory_iterator(folder_, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.front() == '.' && name.ends_with(".tmp")) return true;
        }
        return false;
    }
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name != "t.dbf" && name != "in.csv") names.push_back(name);
        }
        return names;
    }

    std::vector<std::string> saveChildArgs() const {
        return {fs::read_symlink("/proc/self/exe").string(), kSaveChild, table_.string()};
    }
    std::vector<std::string> fromCsvArgs() const {
        return {GRIDO_EXECUTABLE, "--from-csv", (folder_ / "in.csv").string(), table_.string()};
    }

    // Rounds of starting the writer over the old table and killing it:
    // every other round at a random moment between the marker in its output
    // and its end, the others at a random moment of writing the new table
    // (from when its hidden temporary file appears). Every table left is
    // the old or the new one.
    void killRounds(const std::string &what, const std::vector<std::string> &args,
                    const std::string &marker) {
        using std::chrono::microseconds;
        const std::string old = readBytes(table_);
        // A run to its end gives the new table, how long it runs after the
        // marker and how long it writes.
        Child full(args);
        ASSERT_TRUE(full.waitFor(marker)) << full.output();
        const auto start = Clock::now();
        std::optional<Clock::time_point> writingFrom, writingUntil;
        while (!full.ended()) {
            const bool now = writing();
            if (now && !writingFrom) writingFrom = Clock::now();
            if (!now && writingFrom && !writingUntil) writingUntil = Clock::now();
            std::this_thread::sleep_for(microseconds(100));
        }
        const auto end = Clock::now();
        const int status = full.wait();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << full.output();
        const std::string fresh = readBytes(table_);
        ASSERT_TRUE(fresh != old) << "the writer changed nothing";
        ASSERT_TRUE(writingFrom) << "no temporary file seen";
        const long spanUs = std::chrono::duration_cast<microseconds>(end - start).count();
        const long writeUs =
            std::chrono::duration_cast<microseconds>(writingUntil.value_or(end) - *writingFrom).count();

        std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<long> anyMoment(0, spanUs);
        std::uniform_int_distribution<long> writingMoment(0, writeUs);
        int olds = 0, news = 0, midWrite = 0;
        const auto roundsStart = Clock::now();
        for (int round = 0; round < rounds(); ++round) {
            writeBytes(table_, old);
            clearLeftovers();
            Child child(args);
            ASSERT_TRUE(child.waitFor(marker)) << child.output();
            if (round % 2 == 0) {
                std::this_thread::sleep_for(microseconds(anyMoment(random)));
            } else {
                while (!writing() && !child.ended())
                    std::this_thread::sleep_for(microseconds(50));
                std::this_thread::sleep_for(microseconds(writingMoment(random)));
            }
            child.kill();
            child.wait();
            const std::string now = readBytes(table_);
            if (now == old)
                ++olds;
            else if (now == fresh)
                ++news;
            else
                ADD_FAILURE() << what << ", round " << round + 1
                              << ": the table is neither the old nor the new one (" << now.size()
                              << " bytes)";
            // The writer's hidden temporary file: the kill came while the new
            // table was being written.
            for (const std::string &name : leftovers())
                if (name.front() == '.' && name.ends_with(".tmp")) ++midWrite;
        }
        const auto seconds = std::chrono::duration<double>(Clock::now() - roundsStart).count();
        std::cout << what << ": " << rounds() << " rounds in " << seconds << " s (writing takes "
                  << writeUs / 1000 << " of " << spanUs / 1000 << " ms): " << olds << " old, " << news
                  << " new; " << midWrite << " kills came while the new table was being written" << std::endl;
    }

    fs::path folder_;
    fs::path table_;
};

TEST_F(GridoCrashTest, TheWindowsSaveKilledLeavesTheOldOrTheNewTable) {
    writeBytes(table_, largeTable(kRows));
    killRounds("Grido, Save in the window", saveChildArgs(), "saving\n");
}

TEST_F(GridoCrashTest, FromCsvKilledLeavesTheOldOrTheNewTable) {
    writeBytes(table_, largeTable(kRows));
    writeBytes(folder_ / "in.csv", csvFor(kRows));
    // The import starts at once: the kill may come before the write.
    killRounds("Grido --from-csv", fromCsvArgs(), "");
}

// The size limit lies between the lock file and the table: the lock is
// written, the table cannot be.
constexpr rlim_t kFileSizeLimit = 64 * 1024;

TEST_F(GridoCrashTest, AFileSizeLimitFailsTheWindowsSaveWithItsReason) {
    const std::string old = largeTable(3000);
    writeBytes(table_, old);
    Child child(saveChildArgs(), kFileSizeLimit);
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << child.output();
    EXPECT_EQ(WEXITSTATUS(status), 0) << child.output();
    EXPECT_NE(child.output().find("message: Nelze otevřít soubor " + table_.string() +
                                  " v režimu wb !\n"
                                  "Zápis se nezdařil: soubor by byl větší, než systém dovoluje."),
              std::string::npos)
        << child.output();
    EXPECT_EQ(readBytes(table_), old);
    EXPECT_EQ(leftovers(), std::vector<std::string>{}) << "a lock or temporary file left behind";
}

TEST_F(GridoCrashTest, AFileSizeLimitFailsFromCsvWithItsReason) {
    const std::string old = largeTable(3000);
    writeBytes(table_, old);
    writeBytes(folder_ / "in.csv", csvFor(3000));
    Child child(fromCsvArgs(), kFileSizeLimit);
    const int status = child.wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << child.output();
    EXPECT_EQ(WEXITSTATUS(status), 1) << child.output();
    EXPECT_NE(child.output().find("Zápis se nezdařil: soubor by byl větší, než systém dovoluje."),
              std::string::npos)
        << child.output();
    EXPECT_NE(child.output().find("t.dbf not changed"), std::string::npos) << child.output();
    EXPECT_EQ(readBytes(table_), old);
    EXPECT_EQ(leftovers(), std::vector<std::string>{}) << "a lock or temporary file left behind";
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc == 3 && std::string(argv[1]) == kSaveChild) return saveChild(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
