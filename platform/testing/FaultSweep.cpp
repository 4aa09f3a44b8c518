/*
 * Checks how a writing operation behaves when a file-system call fails. runOnce builds a fresh
 * fixture, snapshots it, runs the operation under a FaultPlan and snapshots again.
 * sweepWriteFailures does this once with no failure, for the reference result and the call counts,
 * then once per counted call with that call failing. Checker compares each failing run with the
 * reference run and with the outcome it reported.
 */
#include "FaultSweep.h"

#include "FaultPlan.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>

#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Entry {
    bool folder = false;
    std::string bytes;
    bool operator==(const Entry &) const = default;
};

// Every file and folder below a root, by relative path.
using Snapshot = std::map<std::string, Entry>;

// Reads every entry below root recursively, keyed by its path relative to root; folders carry no
// bytes, and files carry their whole content read in binary.
Snapshot snapshot(const fs::path &root) {
    Snapshot entries;
    for (const auto &item : fs::recursive_directory_iterator(root)) {
        Entry entry;
        entry.folder = item.is_directory();
        if (!entry.folder) {
            std::ifstream in(item.path(), std::ios::binary);
            entry.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        entries[fs::relative(item.path(), root).string()] = std::move(entry);
    }
    return entries;
}

std::optional<Entry> find(const Snapshot &entries, const std::string &path) {
    const auto it = entries.find(path);
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

// The folder of one sweep; each run gets the same path below it, made
// afresh and removed with everything in it after the run.
class SweepFolder {
public:
    SweepFolder() {
        std::string pattern = (base() / "write-faults-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~SweepFolder() { clear(path_); }
    SweepFolder(const SweepFolder &) = delete;
    SweepFolder &operator=(const SweepFolder &) = delete;

    fs::path freshRun() const {
        const fs::path run = path_ / "office";
        // Whatever an earlier run left is removed first, so each run starts from an empty folder
        // at the same path.
        clear(run);
        fs::create_directory(run);
        return run;
    }
    static void clear(const fs::path &path) {
        // Errors are collected in ec and ignored; owner permissions are added to every entry
        // first, so entries an operation made read-only can still be removed.
        std::error_code ec;
        for (const auto &item : fs::recursive_directory_iterator(path, ec))
            fs::permissions(item.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }

private:
    // A folder in memory where there is one: the operations force every
    // file they write to the disk, and a sweep writes thousands of them.
    static fs::path base() {
        // Chosen once per process: /dev/shm when it is writable and searchable, otherwise the
        // system temporary folder.
        static const fs::path chosen = [] {
            const fs::path memory("/dev/shm");
            return ::access(memory.c_str(), W_OK | X_OK) == 0 ? memory : fs::temp_directory_path();
        }();
        return chosen;
    }

    fs::path path_;
};

struct Run {
    Snapshot before;
    Snapshot after;
    OperationOutcome outcome;
    std::array<int, kFsCallKinds> calls{};
    bool fired = false;
};

Run runOnce(const SweepFolder &sweep, const WriteOperation &operation, std::optional<FsCall> kind, int nth) {
    const fs::path root = sweep.freshRun();
    Run run;
    // The fixture is built before any plan exists, so its file-system calls are neither counted
    // nor failed.
    const auto operate = operation.prepare(root);
    run.before = snapshot(root);
    {
        // The plan lives only in this block: its destructor uninstalls the hook before the after
        // snapshot and the cleanup, so the counts and the fired flag must be copied out while it
        // exists.
        auto plan = kind ? std::make_unique<FaultPlan>(*kind, nth) : std::make_unique<FaultPlan>();
        run.outcome = operate();
        run.calls = plan->counts();
        run.fired = plan->fired();
    }
    run.after = snapshot(root);
    SweepFolder::clear(root);
    for (const std::string &path : operation.scratch) {
        run.before.erase(path);
        run.after.erase(path);
    }
    return run;
}

// The places a file of `before` went to in the run without a failure: new
// (or changed) entries with its bytes.
std::vector<std::string> destinations(const Snapshot &before, const Snapshot &done, const std::string &path) {
    std::vector<std::string> places;
    const Entry &entry = before.at(path);
    if (entry.folder) return places;
    for (const auto &[candidate, content] : done) {
        if (content == entry && find(before, candidate) != std::optional<Entry>(content))
            places.push_back(candidate);
    }
    return places;
}

class Checker {
public:
    Checker(const WriteOperation &operation, const Run &clean, SweepReport &report)
        : operation_(operation), clean_(clean), report_(report) {}

    void check(const Run &run, FsCall kind, int nth) {
        // Prefix of every fault line; its errno text is the kind's default, which is the error
        // runOnce's plan uses because it passes none.
        where_ = operation_.name + ": " + FaultPlan::name(kind) + " #" + std::to_string(nth) + " failing (" +
                 std::strerror(FaultPlan::realisticError(kind)) + "): ";
        // A planned call that is never reached means this run made fewer calls of the kind than
        // the clean run.
        if (!run.fired) fault("the call was not reached (the operation is not repeatable)");
        if (!run.outcome.inconsistency.empty()) fault(run.outcome.inconsistency);
        // Files the program could not remove and named to the user are all
        // a failure may add to what the run without one leaves (a lock that
        // stayed behind after its table was written).
        const bool harmless = sameApartFromToldLeftovers(run);
        if (run.outcome.succeeded) {
            if (!harmless)
                fault("success reported, but the files differ from a run without a failure" + differing(run));
        } else if (run.outcome.told.empty()) {
            fault("failed without telling the user");
        }
        // A harmless run skips the per-file checks whatever its outcome; the outcome rules above
        // have already been applied.
        if (harmless) return;
        checkEarlierFiles(run);
        checkNewFiles(run);
    }

private:
    void fault(const std::string &what) { report_.faults.push_back(where_ + what); }

    bool sameApartFromToldLeftovers(const Run &run) const {
        // True only when every entry of the clean result is present with the same content and
        // every extra entry is a file the user was told about by name.
        for (const auto &[path, entry] : clean_.after)
            if (find(run.after, path) != std::optional<Entry>(entry)) return false;
        for (const auto &[path, entry] : run.after)
            if (!clean_.after.count(path) && !namedToUser(run, path)) return false;
        return true;
    }

    // Lists the paths whose entry differs from or is missing in the clean result, then, each with
    // a leading minus, the clean paths this run lacks.
    std::string differing(const Run &run) const {
        std::string paths;
        for (const auto &[path, entry] : run.after)
            if (find(clean_.after, path) != std::optional<Entry>(entry)) paths += " " + path;
        for (const auto &[path, entry] : clean_.after)
            if (!run.after.count(path)) paths += " -" + path;
        return ":" + paths;
    }

    void checkEarlierFiles(const Run &run) {
        for (const auto &[path, entry] : run.before) {
            const std::optional<Entry> now = find(run.after, path);
            const std::optional<Entry> done = find(clean_.after, path);
            if (now == entry || earlierVersion(run, path, now)) continue;
            if (operation_.steps == WriteOperation::Steps::OneByOne && now == done) continue;
            // A moved file that is gone from its old place in both runs is left to
            // checkMovedFiles, which counts its copies.
            if (operation_.moves && !now && !done && !destinations(run.before, clean_.after, path).empty())
                continue; // counted below
            if (!now)
                fault(path + " is gone");
            else
                fault(path + " was changed" +
                      (operation_.steps == WriteOperation::Steps::OneByOne
                           ? " (neither as before nor as after)"
                           : ""));
        }
        if (operation_.moves) checkMovedFiles(run);
    }

    void checkMovedFiles(const Run &run) {
        // Only files that the clean run took away, and whose bytes it placed somewhere new, are
        // counted.
        for (const auto &[path, entry] : run.before) {
            if (find(clean_.after, path)) continue;
            const std::vector<std::string> places = destinations(run.before, clean_.after, path);
            if (places.empty()) continue;
            // Example: a.txt moves to b/a.txt; if the failing run left both whole, copies is 2, if
            // neither, 0; only 1 passes.
            int copies = find(run.after, path) == entry ? 1 : 0;
            for (const std::string &place : places)
                if (find(run.after, place) == entry) ++copies;
            if (copies != 1) fault(path + " is complete in " + std::to_string(copies) + " places");
        }
    }

    void checkNewFiles(const Run &run) {
        for (const auto &[path, entry] : run.after) {
            if (run.before.count(path)) continue;
            const std::optional<Entry> done = find(clean_.after, path);
            if (!done) {
                if (!namedToUser(run, path)) fault(path + " is left behind");
            } else if (*done != entry && !earlierVersion(run, path, entry)) {
                fault(path + " is incomplete");
            }
        }
    }

    // A file that holds the version of an earlier step of the operation.
    bool earlierVersion(const Run &run, const std::string &path, const std::optional<Entry> &now) const {
        // Example: with the pair {table, template}, table may hold the bytes that template had
        // before the run.
        for (const auto &[file, source] : operation_.earlierVersions)
            if (file == path && now && find(run.before, source) == now) return true;
        return false;
    }

    // A file that the program could not remove, and said so by its name.
    static bool namedToUser(const Run &run, const std::string &path) {
        // Matches the file name only, as a substring of any told text, so the text need not hold
        // the whole path.
        const std::string name = fs::path(path).filename().string();
        for (const std::string &text : run.outcome.told)
            if (text.find(name) != std::string::npos) return true;
        return false;
    }

    const WriteOperation &operation_;
    const Run &clean_;
    SweepReport &report_;
    std::string where_;
};

} // namespace

int SweepReport::points() const {
    return std::accumulate(calls.begin(), calls.end(), 0);
}

std::string describe(const std::string &name, const SweepReport &report) {
    std::string text = name + ": " + std::to_string(report.points()) + " injection points (";
    bool first = true;
    // Kinds with no call are left out; e.g. 2 creates and 5 writes give "x: 7 injection points
    // (create 2, write 5)".
    for (int k = 0; k < kFsCallKinds; ++k) {
        const int calls = report.calls[static_cast<std::size_t>(k)];
        if (calls == 0) continue;
        text += (first ? "" : ", ") + std::string(FaultPlan::name(static_cast<FsCall>(k))) + " " +
                std::to_string(calls);
        first = false;
    }
    return text + ")";
}

SweepReport sweepWriteFailures(const WriteOperation &operation) {
    SweepReport report;
    const SweepFolder sweep;
    const Run clean = runOnce(sweep, operation, std::nullopt, 0);
    report.calls = clean.calls;
    // Without a successful clean run there is nothing to compare with, so the sweep stops with one
    // fault quoting what the user was told.
    if (!clean.outcome.succeeded) {
        std::string told;
        for (const std::string &text : clean.outcome.told)
            told += " [" + text + "]";
        report.faults.push_back(operation.name + ": fails without a failure planned:" + told);
        return report;
    }
    if (clean.after == clean.before) report.faults.push_back(operation.name + ": changes no file");
    if (!clean.outcome.inconsistency.empty())
        report.faults.push_back(operation.name + ": " + clean.outcome.inconsistency);
    Checker checker(operation, clean, report);
    for (int k = 0; k < kFsCallKinds; ++k) {
        const auto kind = static_cast<FsCall>(k);
        // The clean run's counts set how many calls of each kind are failed, with one fresh run
        // for each.
        for (int nth = 1; nth <= clean.calls[static_cast<std::size_t>(k)]; ++nth)
            checker.check(runOnce(sweep, operation, kind, nth), kind, nth);
    }
    return report;
}

} // namespace platform
