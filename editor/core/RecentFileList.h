#pragma once

#include "platform/CodePage.h"

#include <string>
#include <vector>

namespace platform {
class Ui;
}

namespace editor {

// The most recently opened tables, newest first, kept in "Grido.ini" in the
// section "Recent File List" as File1 … File4 (paths in the code page). The
// file is rewritten after every change, so a list survives a program that is
// killed after hours of work. The four keys are written in one rewrite, so a
// failed write leaves the file as it was; the first failure of a program run
// is told through the Ui given to tellFailuresTo() (later ones would only
// repeat it).
class RecentFileList {
public:
    static constexpr int kMaxFiles = 4;

    RecentFileList(std::string iniPath, platform::CodePage cp);

    void read();
    const std::vector<std::string> &files() const { return files_; }

    void tellFailuresTo(platform::Ui &ui) { ui_ = &ui; }

    // Puts the path first (moving it when it is already listed). False when
    // the list could not be written.
    bool add(const std::string &path);
    bool remove(const std::string &path);

private:
    bool write();

    std::string iniPath_;
    platform::CodePage cp_;
    std::vector<std::string> files_;
    platform::Ui *ui_ = nullptr;
    bool told_ = false;
};

} // namespace editor
