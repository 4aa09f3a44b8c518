#pragma once

#include "manager/app/Settings.h"

#include "platform/Fs.h"

#include <string>
#include <string_view>

namespace manager {

// The archive folder's subfolder of a job: archive folder/JOB.
std::string archiveCodeFolder(const Settings &settings, std::string_view jobCode);

// The folder that holds every archived file of a job, flat: archive
// folder/JOB, or archive folder/JOB/<profession letter> when the archive is
// kept by profession (ArProfese 1).
std::string archiveJobFolder(const Settings &settings, std::string_view jobCode);

// Whether a folder holds anything: a search for "*.*" in it finds an entry.
// A missing folder and an empty one both count as not existing.
bool folderHasEntries(const platform::Fs &fs, const std::string &folder);

} // namespace manager
