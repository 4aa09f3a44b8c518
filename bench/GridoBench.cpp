// Times the table editor's file paths on a table of a million records of
// about 100 bytes: reading the file's bytes (the floor), loading the table
// into the editor's model, saving it, and exporting it as CSV. Prints each
// time with its ratio to the floor, and the memory the loaded model takes
// against the file size.

#include "editor/core/CommandLine.h"
#include "editor/core/ConsoleUi.h"
#include "editor/core/EditorDocument.h"

#include "dbf/dbf_table.h"
#include "platform/SafeFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

namespace {

const platform::CodePage kCp = platform::CodePage::Windows1250;

// Best of this many runs, so that a stray pause of the machine does not count.
constexpr int kRuns = 3;

double secondsOf(const std::function<void()> &work) {
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// A /proc/self/status value in bytes ("VmRSS", "VmHWM").
std::size_t statusBytes(const std::string &key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return static_cast<std::size_t>(std::stoull(line.substr(key.size() + 1))) * 1024;
    }
    return 0;
}

// Starts a new measurement of the peak resident size.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

dbf::DbfTable benchLayout() {
    dbf::DbfTable table;
    table.fields = {{"NAZEV", 'C', 30, 0, 0}, {"POPIS", 'C', 30, 0, 0}, {"KOD", 'C', 10, 0, 0},
                    {"CENA", 'N', 10, 2, 0},  {"POCET", 'N', 6, 0, 0},  {"DATUM", 'D', 8, 0, 0},
                    {"OK", 'L', 1, 0, 0},     {"JEDN", 'C', 4, 0, 0}};
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    table.headerLength = table.computedHeaderLength();
    return table;
}

void makeTable(const std::string &path, std::size_t records) {
    dbf::DbfTable table = benchLayout();
    table.recordCount = static_cast<std::uint32_t>(records);
    std::FILE *file = std::fopen(path.c_str(), "wb");
    dbf::Dbf::writeHeader(file, table);
    std::mt19937 random(42);
    const char *words[] = {"potrubí",  "radiátor", "ventil",   "kotel",
                           "čerpadlo", "izolace",  "armatura", "koleno"};
    std::string run;
    for (std::size_t r = 0; r < records; ++r) {
        const std::string word = platform::toCodePage(words[random() % 8], kCp);
        table.values = {word + " DN" + std::to_string(15 + random() % 50),
                        "položka " + std::to_string(r) + ", " + word,
                        "K" + std::to_string(random() % 100000),
                        std::to_string(random() % 100000) + "." + std::to_string(random() % 100),
                        std::to_string(random() % 1000),
                        "2024" + std::to_string(10 + random() % 3) + std::to_string(10 + random() % 18),
                        random() % 2 ? "T" : "F",
                        random() % 2 ? "ks" : "m"};
        table.values[1] = platform::toCodePage(table.values[1], kCp);
        run += dbf::Dbf::formatRecord(table).text;
        if (run.size() > (1 << 20)) {
            std::fwrite(run.data(), 1, run.size(), file);
            run.clear();
        }
    }
    std::fwrite(run.data(), 1, run.size(), file);
    std::fclose(file);
}

std::string readBytes(const std::string &path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::FILE *file = std::fopen(path.c_str(), "rb");
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(read);
    return bytes;
}

// Reads the file through one reused buffer of 1 MB: the cost of the bytes
// alone, without room for all of them.
std::size_t streamBytes(const std::string &path) {
    std::string buffer(1 << 20, '\0');
    std::FILE *file = std::fopen(path.c_str(), "rb");
    std::size_t total = 0;
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file))
        total += read;
    std::fclose(file);
    return total;
}

void printTime(const char *what, double seconds, double floor) {
    std::printf("%-34s %8.3f s  %6.2f x floor\n", what, seconds, seconds / floor);
}

} // namespace

int main(int argc, char *argv[]) {
    const std::size_t records = argc > 1 ? std::stoull(argv[1]) : 1000000;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("grido-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    const std::string table = (folder / "bench.dbf").string();
    const std::string csv = (folder / "bench.csv").string();

    makeTable(table, records);
    const std::size_t fileBytes = std::filesystem::file_size(table);
    std::printf("table: %zu records, %zu bytes (%.1f MB)\n", records, fileBytes, fileBytes / 1e6);

    std::size_t checksum = 0;
    // The floor: the file's bytes in memory, as the model must hold them.
    const double floor = secondsOf([&] { checksum += readBytes(table).size(); });
    // For comparison: the bytes passing through a small buffer.
    const double streamed = secondsOf([&] { checksum += streamBytes(table); });
    const std::string bytes = readBytes(table);
    const double writeFloor = secondsOf([&] { platform::writeFileSafely(csv, bytes, kCp); });

    editor::ConsoleUi ui(std::cerr, kCp);
    double coldLoad = 0;
    std::size_t modelBytes = 0;
    std::size_t peakBytes = 0;
    {
        // The first load, on memory the process has never touched, and the
        // memory it takes, measured on a document of its own.
        const std::size_t before = statusBytes("VmRSS");
        resetPeak();
        editor::EditorDocument document(ui, folder.string(), kCp);
        const auto start = std::chrono::steady_clock::now();
        document.loadTable(table);
        coldLoad = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peakBytes = statusBytes("VmHWM") - before;
        modelBytes = statusBytes("VmRSS") - before;
    }
    // Later loads reuse memory the process already has.
    editor::EditorDocument document(ui, folder.string(), kCp);
    const double load = secondsOf([&] { document.loadTable(table); });
    const double save = secondsOf([&] { document.save(); });
    document.close();

    const double toCsv = secondsOf([&] {
        std::ostringstream out, err;
        bool handled = false;
        if (editor::runCommandLine({"--to-csv", table, csv}, out, err, handled) != 0) std::cerr << err.str();
    });

    printTime("read the file's bytes (floor)", floor, floor);
    printTime("read the bytes, 1 MB buffer", streamed, floor);
    printTime("write the bytes safely (fsync)", writeFloor, floor);
    printTime("load into the model, first", coldLoad, floor);
    printTime("load into the model, again", load, floor);
    printTime("save (the editor's save path)", save, floor);
    printTime("--to-csv to a file", toCsv, floor);
    std::printf("%-34s %8.1f MB  %6.2f x file\n", "loaded model (resident)", modelBytes / 1e6,
                static_cast<double>(modelBytes) / fileBytes);
    std::printf("%-34s %8.1f MB  %6.2f x file\n", "peak while loading", peakBytes / 1e6,
                static_cast<double>(peakBytes) / fileBytes);
    std::printf("rows loaded: %d\n", document.model().rowCount());

    std::filesystem::remove_all(folder);
    return checksum == 0;
}
