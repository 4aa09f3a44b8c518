/*
 * Derives the paths of a job's archive folders from the settings and tells whether a folder
 * exists.
 */
#include "ArchiveFolders.h"

namespace manager {

std::string archiveCodeFolder(const Settings &settings, std::string_view jobCode) {
    return platform::Fs::join(settings.pathArchiv, std::string(jobCode));
}

std::string archiveJobFolder(const Settings &settings, std::string_view jobCode) {
    const std::string folder = archiveCodeFolder(settings, jobCode);
    // Any ArProfese value other than 1 keeps the archive flat in the job's code folder.
    if (settings.arProfese != 1) return folder;
    return platform::Fs::join(folder, std::string(1, settings.professionLetter()));
}

bool searchFindsEntries(const platform::Fs &fs, const std::string &folder) {
    return fs.isFolder(folder);
}

} // namespace manager
