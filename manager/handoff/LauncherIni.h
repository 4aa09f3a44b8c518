#pragma once

#include "manager/context/Settings.h"

#include "platform/Fs.h"

#include <string>

namespace manager {

// Writes the CAD launcher's settings file ("KolbinIniFile.ini" in the
// temporary folder): the sections RunIcad and RunAcad, every key in its fixed
// order. Keys are set one by one as the private-profile calls would, so other
// keys and lines of an existing file stay; the file is then replaced in one
// safe write. `moduleName` is the document kind's MODUL. False when the file
// could not be written.
bool writeLauncherIni(const platform::Fs &fs, const Settings &settings, const std::string &iniPath,
                      const std::string &moduleName);

} // namespace manager
