#pragma once

#include "manager/context/Settings.h"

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

// Whether a search for "*.*" in a folder finds an entry: in an existing
// folder, even an empty one, it finds the entries "." and "..", so this is
// whether the folder exists.
bool searchFindsEntries(const platform::Fs &fs, const std::string &folder);

} // namespace manager
