// The table editor on a table of a million records (about 101 MB), every
// phase against a floor measured in the same run on the same file:
//
//   open until the grid is painted   within 4 x reading the file's bytes
//   sort by a text and by a number   within 3 s each, memory at most 2 x the
//                                    file afterwards, the bubble sort's result
//   --to-csv                          within 1.5 x a raw field dump (dbview -b
//                                    when installed, else a plain C++ dump)
//   --from-csv of that CSV            within 3 x loading the table
//   undo of a column operation        within the operation's own time
//
// Prints each figure, its target and whether it was met; the exit status is
// the number of targets missed. Run by hand: <build>/bench/grido_million_bench [records]

#include "editor/core/BlockSorter.h"
#include "editor/core/ColumnOperations.h"
#include "editor/core/CommandLine.h"
#include "editor/core/ConsoleUi.h"
#include "editor/core/EditorContext.h"
#include "editor/core/EditorDocument.h"
#include "editor/core/TableModel.h"
#include "editor/core/UndoHistory.h"
#include "editor/qt/CGridoDoc.h"
#include "editor/qt/CGridoView.h"
#include "editor/qt/CMainFrame.h"
#include "editor/qt/QtEditorDialogs.h"
#include "platform/qt/QtUi.h"

#include "dbf/dbf_table.h"
#include "platform/MemoryTuning.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, handed to posix_spawnp so that dbview runs with the bench's own
// variables.
extern char **environ;

namespace {

// The code page in which makeTable writes its Czech words and in which the UIs read and show text.
const platform::CodePage kCp = platform::CodePage::Windows1250;
constexpr int kRuns = 3; // best of, so a stray pause of the machine does not count

// Counts the targets missed, plus each sort order, bubble check or undo that disagrees; main
// returns it as the exit status.
int missed = 0;

// One run's time in seconds, on the steady clock.
double seconds(const std::function<void()> &work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of kRuns runs. The work is done every time, so it must be repeatable, like reading
// the same file.
double best(const std::function<void()> &work) {
    double fastest = 1e9;
    for (int run = 0; run < kRuns; ++run)
        fastest = std::min(fastest, seconds(work));
    return fastest;
}

// The resident size from /proc/self/status. "VmRSS:" is six characters, so the rest, such as "
// 204800 kB", goes to stoull, which skips the spaces and stops at " kB"; 204800 kB gives 209715200
// bytes. Returns 0 when the line is missing.
std::size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;
    }
    return 0;
}

// A figure equal to its target counts as met; each miss adds one to missed.
void report(const char *what, double value, const char *unit, double target, const char *targetText) {
    const bool met = value <= target;
    missed += met ? 0 : 1;
    std::printf("%-44s %9.3f %-8s target %-22s %s\n", what, value, unit, targetText, met ? "met" : "MISSED");
}

void figure(const char *what, double value, const char *unit) {
    std::printf("%-44s %9.3f %s\n", what, value, unit);
}

// The offsets, record length and header length are all computed from this one field list, so the
// header makeTable writes and the offsets rawDump reads agree.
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

// The generator is seeded with 42, so every run writes the same table and figures compare across
// runs.
void makeTable(const std::string &path, std::size_t records) {
    dbf::DbfTable table = benchLayout();
    // The record count goes into the header before any record, because the header is written
    // first.
    table.recordCount = static_cast<std::uint32_t>(records);
    std::FILE *file = std::fopen(path.c_str(), "wb");
    dbf::Dbf::writeHeader(file, table);
    std::mt19937 random(42);
    const char *words[] = {"potrubí",  "radiátor", "ventil",   "kotel",
                           "čerpadlo", "izolace",  "armatura", "koleno"};
    std::string run;
    for (std::size_t r = 0; r < records; ++r) {
        // Words are converted to the code page first, so the file holds single-byte text.
        const std::string word = platform::toCodePage(words[random() % 8], kCp);
        // DATUM is "2024", then a month of 10 to 12 and a day of 10 to 27, as in "20241115",
        // always eight digits. POPIS holds the row number, so no two rows have the same POPIS.
        table.values = {word + " DN" + std::to_string(15 + random() % 50),
                        platform::toCodePage("položka " + std::to_string(r) + ", ", kCp) + word,
                        "K" + std::to_string(random() % 100000),
                        std::to_string(random() % 100000) + "." + std::to_string(random() % 100),
                        std::to_string(random() % 1000),
                        "2024" + std::to_string(10 + random() % 3) + std::to_string(10 + random() % 18),
                        random() % 2 ? "T" : "F",
                        random() % 2 ? "ks" : "m"};
        run += dbf::Dbf::formatRecord(table).text;
        // Records are gathered into runs of just over 1 MiB before each write, to keep the writes
        // few.
        if (run.size() > (1 << 20)) {
            std::fwrite(run.data(), 1, run.size(), file);
            run.clear();
        }
    }
    // Writes the last, partial run.
    std::fwrite(run.data(), 1, run.size(), file);
    std::fclose(file);
}

// The whole file read into one buffer of its size; the count read is returned for the checksum.
std::size_t readBytes(const std::string &path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::FILE *file = std::fopen(path.c_str(), "rb");
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return read;
}

// A dump of every field of every record, one line a record, fields apart:
// the least any export must do. Streams through a buffer of 1 MB.
void rawDump(const std::string &table, const std::string &output) {
    // Offsets and record length come from benchLayout, the same layout makeTable wrote.
    const dbf::DbfTable layout = benchLayout();
    const std::size_t length = static_cast<std::size_t>(layout.recordLength);
    std::FILE *in = std::fopen(table.c_str(), "rb");
    std::FILE *out = std::fopen(output.c_str(), "wb");
    // Skips the header.
    std::fseek(in, layout.headerLength, SEEK_SET);
    // The buffer holds whole records only. With records of 100 bytes, 1048576/100 = 10485 records
    // fit, so the buffer is 1048500 bytes.
    std::string buffer((1 << 20) / length * length, '\0');
    std::string line;
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in)) {
        line.clear();
        // Only whole records are dumped; any tail shorter than a record is left out.
        for (std::size_t at = 0; at + length <= got; at += length) {
            for (const dbf::DbfField &field : layout.fields) {
                // The +1 skips each record's deletion flag. Trailing spaces are trimmed, and every
                // field, the last included, is followed by ':'.
                std::string_view value(buffer.data() + at + 1 + field.offset,
                                       static_cast<std::size_t>(field.length));
                while (!value.empty() && value.back() == ' ')
                    value.remove_suffix(1);
                line.append(value);
                line += ':';
            }
            line += '\n';
        }
        std::fwrite(line.data(), 1, line.size(), out);
    }
    std::fclose(in);
    std::fclose(out);
}

// dbview -b TABLE > OUTPUT, started without a shell; false when not installed.
bool dbviewDump(const std::string &table, const std::string &output) {
    // The child's standard output (descriptor 1) is opened on the output file, so the redirection
    // needs no shell.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawnp takes non-const strings, so the arguments are held in std::strings here.
    std::string program = "dbview", browse = "-b";
    char *argv[] = {program.data(), browse.data(), const_cast<char *>(table.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH. A non-zero result, for example when dbview is not found, means
    // no process was started.
    const int started = posix_spawnp(&pid, "dbview", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    // The dump counts only if dbview exited normally with status 0.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Loads the table into the real window and waits until the grid has painted.
double openUntilPainted(editor::EditorDocument &document, editor::CMainFrame &frame,
                        const std::string &path) {
    // Notes the first paint of the grid's viewport and passes every event on.
    struct PaintSpy : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override {
            if (event->type() == QEvent::Paint) painted = true;
            return false;
        }
    } spy;
    QWidget *viewport = frame.view()->viewport();
    viewport->installEventFilter(&spy);
    QElapsedTimer timer;
    timer.start();
    document.loadTable(path);
    // Events are processed in slices of at most 5 ms until the viewport has painted, so the figure
    // covers the load and the first paint after it. The loop waits for as long as no paint comes.
    while (!spy.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double took = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    viewport->removeEventFilter(&spy);
    return took;
}

// The block 1 … n shown, as the sort and column commands need it.
void blockAll(editor::TableModel &model) {
    model.setBlockStart(1);
    model.setBlockEnd(model.rowCount());
    model.showBlock();
}

// A digest of a column's texts top to bottom (FNV-1a), to compare orders
// without keeping a million texts.
std::uint64_t digest(const editor::TableModel &model, int c) {
    // The FNV-1a offset basis; each byte is XORed in and multiplied by the FNV prime.
    std::uint64_t hash = 1469598103934665603ull;
    for (int row = 1; row <= model.rowCount(); ++row) {
        for (const char byte : model.cellText(row, c))
            hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
        // A 0xFF after each row marks where the row ends, so rows "ab","c" and rows "a","bc" give
        // different digests.
        hash = (hash ^ 0xFF) * 1099511628211ull;
    }
    return hash;
}

// The rows in the order a stable sort by the keys gives, computed apart from
// the editor's sort: the digest of column `shown` in that order.
std::uint64_t expectedOrder(const editor::TableModel &model, int key, int shown, bool descending) {
    // The key's field type, passed to compareKeys so that numbers and texts compare as the
    // editor's sort compares them.
    const char type = model.field(key).type;
    std::vector<std::size_t> order(static_cast<std::size_t>(model.rowCount()));
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps equal keys in their loaded order. Descending tests c > 0 instead of
    // reversing the result, so equal keys keep that order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // order holds 0-based indices while cells are 1-based, hence the +1.
        const int c = editor::BlockSorter::compareKeys(model.cellText(static_cast<int>(a) + 1, key),
                                                       model.cellText(static_cast<int>(b) + 1, key), type);
        return descending ? c > 0 : c < 0;
    });
    std::uint64_t hash = 1469598103934665603ull;
    for (std::size_t i : order) {
        for (const char byte : model.cellText(static_cast<int>(i) + 1, shown))
            hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
        hash = (hash ^ 0xFF) * 1099511628211ull;
    }
    return hash;
}

// The bubble sort step for step on the first rows: its passes and order
// must be the editor's sort's.
bool bubbleAgrees(editor::TableModel &model, int key, int rows) {
    platform::SilentProgress silent;
    editor::ConsoleUi ui(std::cerr, kCp);
    editor::TableModel sample;
    // The sample takes the model's layout and copies of its first rows, so the editor's sort below
    // runs on exactly what the bubble sort sees.
    dbf::DbfTable layout = model.table();
    editor::RowStore store(layout.fieldCount());
    for (int row = 1; row <= rows; ++row) {
        std::vector<std::string> texts;
        for (int c = 1; c <= layout.fieldCount(); ++c)
            texts.emplace_back(model.cellText(row, c));
        store.appendRow(texts);
    }
    sample.replaceTable(layout, std::move(store));
    std::vector<std::vector<std::string>> bubble;
    for (int row = 1; row <= rows; ++row)
        bubble.push_back({std::string(sample.cellText(row, key)), std::to_string(row)});
    const char type = sample.field(key).type;
    // swaps starts at 1 so the first pass runs. At the start of each pass shownSwaps takes the
    // previous pass's count, so after the final pass, which swaps nothing, it holds the pass
    // before's swaps, or 1 when the first pass already swaps nothing. Rows already in order give 1
    // pass and 1.
    long pass = 0, swaps = 1, shownSwaps = 1;
    for (;;) {
        ++pass;
        shownSwaps = swaps;
        swaps = 0;
        for (std::size_t r = 0; r + 1 < bubble.size(); ++r) {
            // Only a strictly greater key swaps, so equal keys never pass each other.
            if (editor::BlockSorter::compareKeys(bubble[r][0], bubble[r + 1][0], type) > 0) {
                std::swap(bubble[r], bubble[r + 1]);
                ++swaps;
            }
        }
        if (swaps == 0) break;
    }
    blockAll(sample);
    // The editor sorts the sample ascending over the whole block; it must report the same passes
    // and previous swaps and leave the same key in every row.
    const editor::BlockSorter::Progress progress = editor::BlockSorter(sample, ui).sort(key, false);
    bool same = progress.pass == pass && progress.previousSwaps == shownSwaps;
    for (int row = 1; row <= rows && same; ++row)
        same = sample.cellText(row, key) == bubble[static_cast<std::size_t>(row - 1)][0];
    std::printf("bubble sort of the first %d rows by %-10s passes %ld/%ld, editor %ld/%ld: %s\n", rows,
                sample.field(key).name.c_str(), pass, shownSwaps, progress.pass, progress.previousSwaps,
                same ? "same" : "DIFFERENT");
    return same;
}

} // namespace

int main(int argc, char *argv[]) {
    platform::returnLargeBlocksToTheSystem(); // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is given only the program's name, so the record count in argv[1] is left to the bench.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const std::size_t records = argc > 1 ? std::stoull(argv[1]) : 1000000;
    // A random number in the folder's name keeps separate runs apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("grido-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    const std::string table = (folder / "bench.dbf").string();
    const std::string csv = (folder / "bench.csv").string();
    const std::string dump = (folder / "bench.dump").string();
    const std::string imported = (folder / "imported.dbf").string();

    makeTable(table, records);
    const double fileBytes = static_cast<double>(std::filesystem::file_size(table));
    std::printf("table: %zu records, %.0f bytes (%.1f MB)\n\n", records, fileBytes, fileBytes / 1e6);

    // Floors.
    std::size_t checksum = 0;
    // checksum sums the bytes read; if it stays 0, main exits with 1.
    const double readFloor = best([&] { checksum += readBytes(table); });
    figure("floor: read the file's bytes", readFloor, "s");

    // Opening in the real window, until the grid has painted.
    const std::size_t baseline = residentBytes();
    platform::QtUi qtUi(kCp);
    editor::EditorContext context(qtUi, {folder.string(), folder.string()}, kCp);
    context.start({});
    editor::QtEditorDialogs dialogs(qtUi);
    editor::CGridoDoc doc(context, dialogs);
    editor::CMainFrame frame(doc, context, dialogs);
    // The window is shown and events processed once, so it is up before the first timed open.
    frame.show();
    QApplication::processEvents();
    double open = 1e9;
    // Each run loads the same table into the same document again; the fastest run counts.
    for (int run = 0; run < kRuns; ++run)
        open = std::min(open, openUntilPainted(context.document(), frame, table));
    report("open until the grid is painted", open, "s", 4 * readFloor, "<= 4 x reading the bytes");
    figure("  = x reading the bytes", open / readFloor, "x");
    editor::EditorDocument &document = context.document();
    editor::TableModel &model = document.model();
    // The same load without waiting for a paint; open and load also leave the model filled for the
    // sorts.
    const double load = best([&] { document.loadTable(table); });
    figure("load into the model (no window)", load, "s");
    figure("loaded model, resident", static_cast<double>(residentBytes() - baseline) / fileBytes, "x file");
    // The share of the resident memory that the model reports for its rows.
    figure("  of which the rows", static_cast<double>(model.rowBytes()) / fileBytes, "x file");

    // Sorting the whole table by a text and by a number.
    editor::ConsoleUi ui(std::cerr, kCp);
    // Keys 1 (NAZEV) and 4 (CENA). Column 2 (POPIS) holds each row's number and is the one
    // digested, so the digest shows where every row ended up and not only the key order.
    for (const auto &[key, name] : {std::pair{1, "a text (NAZEV)"}, std::pair{4, "a number (CENA)"}}) {
        // The expected order is computed before the sort, from the rows as loaded.
        const std::uint64_t want = expectedOrder(model, key, 2, false);
        blockAll(model);
        editor::BlockSorter sorter(model, ui);
        editor::BlockSorter::Progress progress;
        const double took = seconds([&] { progress = sorter.sort(key, false); });
        // Memory is measured right after the sort, against the same baseline.
        const double memory = static_cast<double>(residentBytes() - baseline) / fileBytes;
        const bool same = digest(model, 2) == want;
        report((std::string("sort 1,000,000 rows by ") + name).c_str(), took, "s", 3.0, "<= 3 s");
        std::printf("  bubble sort's last progress %ld/%ld; rows in the stable order: %s\n", progress.pass,
                    progress.previousSwaps, same ? "yes" : "NO");
        missed += same ? 0 : 1;
        report("  memory afterwards (resident, less Qt's)", memory, "x file", 2.0, "<= 2 x the file");
        // The table is reloaded, so the next sort and the bubble checks start from the file's
        // order.
        document.loadTable(table);
    }
    missed += bubbleAgrees(model, 1, 3000) ? 0 : 1;
    missed += bubbleAgrees(model, 4, 3000) ? 0 : 1;
    // The column operation starts from a fresh load of the file.
    document.loadTable(table);

    // Undo of a column operation over every row.
    {
        editor::ColumnOperations operations(model, ui);
        blockAll(model);
        // CENA's digest before the operation, so the undo can be checked against every row.
        const std::uint64_t before = digest(model, 4);
        const double operation = seconds(
            [&] { operations.recalculate(editor::ColumnOperations::Arithmetic::Multiply, 4, "1.1"); });
        const double undo = seconds([&] { document.undo(); });
        const bool back = digest(model, 4) == before;
        figure("multiply CENA in 1,000,000 rows", operation, "s");
        // The target is the operation's own time.
        report("  undo of it", undo, "s", operation, "<= the operation");
        std::printf("  the column is as before: %s; history holds %.1f MB\n", back ? "yes" : "NO",
                    static_cast<double>(document.history().bytes()) / 1e6);
        missed += back ? 0 : 1;
    }
    document.close();

    // --to-csv against a raw dump of the fields.
    double dumpFloor = 0;
    const char *floorName = "dbview -b";
    // The first dbview call shows whether it is installed and succeeds. Only then is it the floor;
    // otherwise the plain C++ dump is.
    if (dbviewDump(table, dump)) {
        dumpFloor = best([&] { dbviewDump(table, dump); });
    } else {
        floorName = "raw C++ field dump";
        dumpFloor = best([&] { rawDump(table, dump); });
    }
    figure((std::string("floor: ") + floorName).c_str(), dumpFloor, "s");
    const double toCsv = best([&] {
        std::ostringstream out, err;
        bool handled = false;
        if (editor::runCommandLine({"--to-csv", table, csv}, out, err, handled) != 0) std::cerr << err.str();
    });
    report("--to-csv to a file", toCsv, "s", 1.5 * dumpFloor, "<= 1.5 x the dump");

    double fromCsv = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        // The table is copied over imported before every run, so each import writes into the same
        // starting file; the copy is not timed.
        std::filesystem::copy_file(table, imported, std::filesystem::copy_options::overwrite_existing);
        fromCsv =
            std::min(fromCsv, seconds([&] {
                         std::ostringstream out, err;
                         bool handled = false;
                         if (editor::runCommandLine({"--from-csv", csv, imported}, out, err, handled) != 0)
                             std::cerr << err.str();
                     }));
    }
    report("--from-csv of that CSV", fromCsv, "s", 3 * load, "<= 3 x the load");
    // Only the sizes are compared, not the bytes.
    const bool sameBytes = std::filesystem::file_size(imported) == std::filesystem::file_size(table);
    std::printf("  the table comes back as large as it was: %s\n", sameBytes ? "yes" : "NO");

    std::filesystem::remove_all(folder);
    std::printf("\n%d target(s) missed\n", missed);
    // Exits with 1 if no bytes were read, else with the number missed, which is 0 when every
    // target was met.
    return checksum == 0 ? 1 : missed;
}
