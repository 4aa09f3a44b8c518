#pragma once

#include "platform/CodePage.h"

#include <string>
#include <vector>

namespace editor {

// The most recently opened tables, newest first, kept in "Grido.ini" in the
// section "Recent File List" as File1 … File4 (paths in the code page). The
// file is rewritten after every change, so a list survives a program that is
// killed after hours of work.
class RecentFileList {
public:
    static constexpr int kMaxFiles = 4;

    RecentFileList(std::string iniPath, platform::CodePage cp);

    void read();
    const std::vector<std::string> &files() const { return files_; }

    // Puts the path first (moving it when it is already listed).
    void add(const std::string &path);
    void remove(const std::string &path);

private:
    void write() const;

    std::string iniPath_;
    platform::CodePage cp_;
    std::vector<std::string> files_;
};

} // namespace editor
