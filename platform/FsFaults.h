#pragma once

#include <atomic>

namespace platform {

// The kinds of file-system calls that a test can make fail.
enum class FsCall { Create, Write, Flush, Rename, Remove, Copy, MakeFolder };
inline constexpr int kFsCallKinds = 7;

// A test's hook on the file-system calls of Fs, SafeFile and the editor's
// lock files: before each such call the hook in force is asked whether the
// call fails, and with which errno. Without a hook (always, outside tests)
// asking costs one load of a pointer.
//
// What each kind covers:
//  - Create: opening a file for writing (a temporary file, a staging file, a
//    target written in place, a lock file);
//  - Write: one write of bytes to such a file (a stream's buffer going out,
//    one block of an in-place copy);
//  - Flush: forcing a written file to the disk (fsync), where delayed
//    errors of the disk show;
//  - Rename: putting a temporary file in place, renaming or moving a file;
//  - Remove: deleting a file or a folder;
//  - Copy: copying a file (as a whole; its writes count on their own);
//  - MakeFolder: creating a folder that does not exist yet.
class FsFaults {
public:
    virtual ~FsFaults() = default;
    // 0 to let the call go on, or the errno with which it fails.
    virtual int onCall(FsCall call) = 0;

    // Puts a hook in force (null: none). Tests only; not for use while other
    // threads write files.
    static void install(FsFaults *faults) { active_.store(faults, std::memory_order_relaxed); }
    static bool installed() { return active_.load(std::memory_order_relaxed) != nullptr; }

    // True when the call must fail; errno is then set to the hook's error.
    static bool fails(FsCall call) {
        FsFaults *faults = active_.load(std::memory_order_relaxed);
        return faults && failWith(*faults, call);
    }

private:
    static bool failWith(FsFaults &faults, FsCall call);
    static std::atomic<FsFaults *> active_;
};

} // namespace platform
