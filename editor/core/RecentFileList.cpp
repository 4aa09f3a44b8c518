#include "RecentFileList.h"

#include "platform/Fs.h"
#include "platform/GridoIni.h"
#include "platform/IniFile.h"

#include <algorithm>

namespace editor {

namespace {

std::string keyOf(int number) {
    return platform::GridoIni::kRecentFileKey + std::to_string(number);
}

} // namespace

RecentFileList::RecentFileList(std::string iniPath, platform::CodePage cp)
    : iniPath_(std::move(iniPath)), cp_(cp) {}

void RecentFileList::read() {
    files_.clear();
    const platform::Fs fs(cp_);
    for (int number = 1; number <= kMaxFiles; ++number) {
        const std::optional<std::string> path =
            platform::IniFile::readValue(fs, iniPath_, platform::GridoIni::kRecentSection, keyOf(number));
        if (path && !path->empty() && std::find(files_.begin(), files_.end(), *path) == files_.end())
            files_.push_back(*path);
    }
}

void RecentFileList::add(const std::string &path) {
    files_.erase(std::remove(files_.begin(), files_.end(), path), files_.end());
    files_.insert(files_.begin(), path);
    if (files_.size() > static_cast<std::size_t>(kMaxFiles)) files_.resize(kMaxFiles);
    write();
}

void RecentFileList::remove(const std::string &path) {
    const auto end = std::remove(files_.begin(), files_.end(), path);
    if (end == files_.end()) return;
    files_.erase(end, files_.end());
    write();
}

void RecentFileList::write() const {
    // Every key is written, an empty value for an unused place, so a shorter
    // list never leaves an old entry behind.
    const platform::Fs fs(cp_);
    for (int number = 1; number <= kMaxFiles; ++number) {
        const std::size_t at = static_cast<std::size_t>(number - 1);
        platform::IniFile::writeValue(fs, iniPath_, platform::GridoIni::kRecentSection, keyOf(number),
                                      at < files_.size() ? files_[at] : "");
    }
}

} // namespace editor
