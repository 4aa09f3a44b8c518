/*
 * Copies and moves the files that folder-and-pattern paths select, one file at a time. plan lists
 * a source folder's matches into a step, and copy or move runs it through run. run checks each
 * copy by size and reports every file to the progress sink. It also records each target in
 * written_, so that a later step of the same transfer cannot overwrite it.
 */
#include "FileTransfer.h"

#include "platform/TextCase.h"

#include <cerrno>

namespace manager {

FilePattern splitFilePattern(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

TransferStep FileTransfer::plan(const std::string &sourcePattern, const std::string &targetPattern) const {
    const FilePattern source = splitFilePattern(sourcePattern);
    TransferStep step;
    step.sourcePattern = sourcePattern;
    step.sourceFolder = source.folder;
    step.targetFolder = splitFilePattern(targetPattern).folder;
    // An empty pattern selects nothing, so a run of this step matches zero files and counts as
    // failed.
    if (!source.pattern.empty())
        step.names = fs_.list(source.folder, source.pattern, platform::Fs::EntryKind::Files);
    std::erase_if(step.names, [](const std::string &name) { return name == "." || name == ".."; });
    return step;
}

TransferResult FileTransfer::copy(const TransferStep &step) {
    return run(step, false);
}

TransferResult FileTransfer::move(const TransferStep &step) {
    return run(step, true);
}

bool FileTransfer::copyFile(const std::string &from, const std::string &to) const {
    // An archive folder set to the working folder itself would make a file its
    // own copy; a move would then delete the only one.
    std::error_code ec;
    // The error_code overload returns false instead of throwing when the target does not exist
    // yet, so a first copy proceeds.
    if (std::filesystem::equivalent(fs_.nativePath(from), fs_.nativePath(to), ec)) return false;
    if (!fs_.copyFile(from, to)) return false;
    const auto sourceSize = fs_.fileSize(from);
    // A source size that cannot be read counts as failure; otherwise the sizes must match, so a
    // 4096-byte source cut to 1024 bytes fails.
    return sourceSize && fs_.fileSize(to) == sourceSize;
}

TransferResult FileTransfer::run(const TransferStep &step, bool deleteSource) {
    TransferResult result;
    for (const std::string &name : step.names) {
        ++result.matched;
        const std::string from = platform::Fs::join(step.sourceFolder, name);
        const std::string to = platform::Fs::join(step.targetFolder, name);
        const std::string key = platform::foldCase(to, fs_.codePage());
        const auto earlier = written_.find(key);
        // A target written earlier from another source is a collision, and that source is left
        // untouched. The same source is not copied again but still counts.
        if (earlier != written_.end() && earlier->second != from) {
            result.collided.push_back(from);
        } else if (earlier == written_.end() && !copyFile(from, to)) {
            result.notCopied.push_back(from);
        } else if (deleteSource && !fs_.removeFile(from)) {
            // errno is read right after the failed removal, and it is kept for the first file
            // only.
            if (result.notRemoved.empty()) result.removalError = errno;
            result.notRemoved.push_back(from);
            fs_.removeFile(to);
            // The copy is removed and forgotten, so the file stays whole only at its source and
            // another source may later take that name.
            written_.erase(key);
        } else {
            written_.emplace(key, from);
            ++result.copied;
        }
        // Each name advances progress once, whatever its outcome, matching the count that
        // fileCount gives.
        progress_.advance(name);
    }
    return result;
}

std::size_t fileCount(const std::vector<TransferStep> &steps) {
    std::size_t count = 0;
    for (const TransferStep &step : steps)
        count += step.names.size();
    return count;
}

bool copyFiles(const platform::Fs &fs, const std::string &sourcePattern, const std::string &targetPattern) {
    FileTransfer transfer(fs, nullProgress());
    // A fresh transfer is used, so no collision record carries over between calls.
    return transfer.copy(transfer.plan(sourcePattern, targetPattern)).copied > 0;
}

bool deleteFiles(const platform::Fs &fs, const std::string &pattern) {
    const FilePattern parts = splitFilePattern(pattern);
    if (parts.pattern.empty()) return false;
    bool deleted = false;
    for (const std::string &name : fs.list(parts.folder, parts.pattern, platform::Fs::EntryKind::Files)) {
        if (name == "." || name == "..") continue;
        if (fs.removeFile(platform::Fs::join(parts.folder, name))) deleted = true;
    }
    return deleted;
}

} // namespace manager
