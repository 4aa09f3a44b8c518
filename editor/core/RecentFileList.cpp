/*
 * Keeps the recent file list in the ini file's recent section under numbered keys. read fills the
 * list in memory. add and remove edit it and rewrite the whole section each time, and write
 * reports only its first failure.
 */
#include "RecentFileList.h"

#include "editor/lang/GridoTexts.h"
#include "platform/Fs.h"
#include "platform/GridoIni.h"
#include "platform/IniFile.h"
#include "platform/Ui.h"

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
        // Empty values and repeated paths are skipped, so a hand-edited file with gaps still gives
        // a list without holes, of at most kMaxFiles paths.
        if (path && !path->empty() && std::find(files_.begin(), files_.end(), *path) == files_.end())
            files_.push_back(*path);
    }
}

bool RecentFileList::add(const std::string &path) {
    // Removing first and then inserting at the front moves a listed path to the top instead of
    // listing it twice. For example, [A,B,C,D] plus C gives [C,A,B,D], and [A,B,C,D] plus E gives
    // [E,A,B,C] after D is cut.
    files_.erase(std::remove(files_.begin(), files_.end(), path), files_.end());
    files_.insert(files_.begin(), path);
    if (files_.size() > static_cast<std::size_t>(kMaxFiles)) files_.resize(kMaxFiles);
    return write();
}

bool RecentFileList::remove(const std::string &path) {
    const auto end = std::remove(files_.begin(), files_.end(), path);
    // A path that is not listed leaves the file unwritten and counts as success.
    if (end == files_.end()) return true;
    files_.erase(end, files_.end());
    return write();
}

bool RecentFileList::write() {
    // Every key is written, an empty value for an unused place, so a shorter
    // list never leaves an old entry behind.
    platform::IniFile::KeyValues values;
    for (int number = 1; number <= kMaxFiles; ++number) {
        const std::size_t at = static_cast<std::size_t>(number - 1);
        values.emplace_back(keyOf(number), at < files_.size() ? files_[at] : "");
    }
    int error = 0;
    if (platform::IniFile::writeValues(platform::Fs(cp_), iniPath_, platform::GridoIni::kRecentSection,
                                       values, &error))
        return true;
    // told_ is set before the message and never cleared, so a program run shows at most one
    // failure. None is shown while no Ui has been given.
    if (ui_ && !told_) {
        told_ = true;
        const std::string message = texts::text(texts::kRecentFilesNotSaved, {iniPath_});
        ui_->showMessage(std::string(texts::kErrorTitle),
                         error != 0 ? texts::withReason(message, error) : message);
    }
    return false;
}

} // namespace editor
