#pragma once

#include "manager/archive/ProgressSink.h"

#include "platform/Fs.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace manager {

// A path with a Windows file pattern as its last part, cut into the two:
// "Working/A12/*.*" -> folder "Working/A12", pattern "*.*". A path ending in a
// separator has an empty pattern.
struct FilePattern {
    std::string folder;
    std::string pattern;
};
FilePattern splitFilePattern(const std::string &path);

// The files (not folders) that one pattern selects, to be copied into one
// folder under their own names.
struct TransferStep {
    std::string sourcePattern; // as given, for messages
    std::string sourceFolder;
    std::vector<std::string> names;
    std::string targetFolder;
};

// What a step did.
struct TransferResult {
    std::size_t matched = 0;
    std::size_t copied = 0; // copied completely (and, when moving, then deleted)
    // Source paths left alone because this transfer had already written
    // another file to the same target name.
    std::vector<std::string> collided;
    // Source paths whose copy failed.
    std::vector<std::string> notCopied;
    // When moving: source paths copied but not deleted (their copies were
    // removed again), and the system's reason for the first.
    std::vector<std::string> notRemoved;
    int removalError = 0;

    bool complete() const { return matched > 0 && copied == matched; }
    // Nothing selected, or a file whose copy failed (collisions aside).
    bool failed() const { return matched == 0 || !notCopied.empty(); }
};

// Copies and moves files between folders, file by file, and reports each file
// to a progress sink.
//
// A copy counts only when the target afterwards has the source's size, so a
// copy cut short by a full disk is never taken for a good one. A move deletes
// each source file only after its own copy counted; a file whose copy failed
// stays where it was, and a file that cannot be deleted loses its copy again,
// so every file is complete in exactly one place.
//
// One transfer is one run of an archive command: a target that it has
// written already, from another source, is never overwritten, whatever the
// letter case of the two names (a flat archive folder receives the working
// and the project folder of a job, and files may differ in case only). That
// source is left where it is and listed in the step's result; copying the
// same source to the same target again counts as copied.
class FileTransfer {
public:
    FileTransfer(const platform::Fs &fs, ProgressSink &progress) : fs_(fs), progress_(progress) {}

    // The step of copying what `sourcePattern` selects into the folder part of
    // `targetPattern` (its name part is ignored).
    TransferStep plan(const std::string &sourcePattern, const std::string &targetPattern) const;

    TransferResult copy(const TransferStep &step);
    TransferResult move(const TransferStep &step);

    // Copies one file, replacing the target; true when the target is complete.
    // A target that is the source itself counts as a failed copy.
    bool copyFile(const std::string &from, const std::string &to) const;

private:
    TransferResult run(const TransferStep &step, bool deleteSource);

    const platform::Fs &fs_;
    ProgressSink &progress_;
    // Every target written so far, by its path with letters folded to lower
    // case, with the source it was copied from.
    std::map<std::string, std::string> written_;
};

// The number of files of all the steps (for ProgressSink::begin).
std::size_t fileCount(const std::vector<TransferStep> &steps);

// Copies every file that `sourcePattern` selects (names "." and ".." never
// count) into the folder part of `targetPattern` under its own name,
// overwriting; true when at least one file was copied.
bool copyFiles(const platform::Fs &fs, const std::string &sourcePattern, const std::string &targetPattern);

// Deletes every file that `pattern` selects; true when at least one was deleted.
bool deleteFiles(const platform::Fs &fs, const std::string &pattern);

} // namespace manager
