#pragma once

#include "platform/FsFaults.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What an operation reported when it ran.
struct OperationOutcome {
    bool succeeded = false;
    // What the user was told: message boxes, lines on standard error.
    std::vector<std::string> told;
    // What the operation's own check of its state found wrong beyond the
    // files (rows taken from a table although they were not saved, a node
    // added for a record that is not in its table); empty when all is well.
    std::string inconsistency;
};

// One writing operation, for sweepWriteFailures: how to build a fresh
// fixture and run the operation on it.
struct WriteOperation {
    // What a failure may leave behind.
    enum class Steps {
        // Every file that existed before is byte-identical after a failure.
        AllOrNothing,
        // The operation changes several files one after another and, as the
        // programs' rule is, does not undo the steps done before a failure:
        // each file is as it was before or as the operation leaves it,
        // nothing else.
        OneByOne,
    };

    std::string name;
    // Builds the fixture in `root` (an empty folder that is removed after
    // the run; every run of one sweep gets the same path, so files that
    // hold paths compare alike) and returns the operation, ready to run.
    // Nothing here runs with a failure planned.
    std::function<std::function<OperationOutcome()>(const std::filesystem::path &root)> prepare;
    Steps steps = Steps::AllOrNothing;
    // Files move: a file that the operation takes from its place must, after
    // a failure, be complete in exactly one of its places (where it was, or
    // where the operation puts it).
    bool moves = false;
    // Scratch files (paths relative to the root) that the operation
    // rewrites for its own use on every run: their content is not checked.
    std::vector<std::string> scratch;
    // Files that the operation writes in several steps, each version whole:
    // after a failure such a file may also hold the bytes that another file
    // of the fixture had before the run (the version of an earlier step,
    // e.g. the template a table was first made from). Pairs of paths
    // relative to the root: {file, file whose earlier bytes are allowed}.
    std::vector<std::pair<std::string, std::string>> earlierVersions;
};

// What the sweep of one operation found.
struct SweepReport {
    // Calls of each kind of the run without a failure.
    std::array<int, kFsCallKinds> calls{};
    // Every injection point: one run with a failure at each call counted.
    int points() const;
    // One line per broken rule (empty when everything held).
    std::vector<std::string> faults;
};

// Runs the operation once on a fresh fixture without a failure, counting
// its file-system calls, and then once more for each of them on another
// fresh fixture with that call failing. After each failing run it checks:
//  - a run that reports success left every file exactly as the run without
//    a failure did (the failure did no harm);
//  - otherwise the operation did not report success and told the user;
//  - every file that existed before is byte-identical (or, for OneByOne,
//    as the operation leaves it) or, for a move, complete in exactly one of
//    its places; a file that the operation creates exists whole or not at
//    all;
//  - no file is left that neither the fixture nor the run without a failure
//    has (a temporary file, a lock), unless the user was told of it by name
//    (a lock file whose removal failed). A run whose files differ from the
//    run without a failure only by such told files did no harm: the work
//    was done, and what it could not clean up was said.
SweepReport sweepWriteFailures(const WriteOperation &operation);

// "name: 12 injection points (create 2, write 5, ...)", for a test's log.
std::string describe(const std::string &name, const SweepReport &report);

} // namespace platform
