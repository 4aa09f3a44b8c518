/*
 * Builds the CAD launcher's settings file. Any existing file is parsed into an IniFile, then the
 * keys of the RunIcad and RunAcad sections are set in a fixed order, and the whole text is written
 * back in one call. The two section helpers share setCommonKeys for the five keys both sections
 * carry. Each helper builds its file paths from the settings' main and temporary folders. A
 * missing or unreadable file is treated as empty text, so both sections are then created from
 * nothing.
 */
#include "manager/handoff/LauncherIni.h"

#include "platform/IniFile.h"
#include "platform/SafeFile.h"

namespace manager {

namespace {

using platform::Fs;

// Each section calls this between its own keys, so the call's position decides where these five
// keys fall among that section's keys.
void setCommonKeys(platform::IniFile &ini, const char *section) {
    ini.setValue(section, "Retry", "1");
    ini.setValue(section, "OLEDialogs", "1");
    ini.setValue(section, "TimeOut", "10000");
    ini.setValue(section, "MDI", "1");
    ini.setValue(section, "Profile", "TresslaRuvane");
}

void setIcadSection(platform::IniFile &ini, const Settings &settings, const std::string &module) {
    const char *section = "RunIcad";
    ini.setValue(section, "ICAD", "");
    ini.setValue(section, "ICADUsed", "");
    setCommonKeys(ini, section);
    // Example: with pathMain "/opt/m" and module "EL", the menu comes from
    // /opt/m/EL/Icad/ELIn.icm.
    const std::string icadFolder = Fs::join(Fs::join(settings.pathMain, module), "Icad");
    ini.setValue(section, "MenuFrom", Fs::join(icadFolder, module + "In.icm"));
    ini.setValue(section, "MenuTo", Fs::join(settings.pathTmp, "Icad.icm"));
    ini.setValue(section, "StartupLispScriptFrom", Fs::join(settings.pathTmp, "IcadIcad.lsp"));
    ini.setValue(section, "StartupLispScriptTo", Fs::join(settings.pathTmp, "Icad.lsp"));
    ini.setValue(section, "StartupLispScriptCommand", "");
}

void setAcadSection(platform::IniFile &ini, const Settings &settings) {
    const char *section = "RunAcad";
    // The key comes first even when no version sets it.
    ini.setValue(section, "ACAD", "");
    // Any autocadVersion other than "15" or "16" leaves the empty ACAD value written just above.
    if (settings.autocadVersion == "15") ini.setValue(section, "ACAD", "AutoCAD.Application.15");
    if (settings.autocadVersion == "16") ini.setValue(section, "ACAD", "AutoCAD.Application.16");
    ini.setValue(section, "ACADUsed", "");
    setCommonKeys(ini, section);
    ini.setValue(section, "SupportPath", Fs::join(settings.pathMain, "Bmp"));
    ini.setValue(section, "StartupLispScriptFrom", Fs::join(settings.pathTmp, "AcadAcad.lsp"));
    ini.setValue(section, "StartupLispScriptTo", Fs::join(settings.pathTmp, "Acad.lsp"));
    ini.setValue(section, "StartupLispScriptCommand", "");
}

} // namespace

bool writeLauncherIni(const platform::Fs &fs, const Settings &settings, const std::string &iniPath,
                      const std::string &moduleName) {
    // A file that cannot be read gives nullopt, which becomes empty text, so the parse starts with
    // no sections.
    const std::string existing = fs.readFile(iniPath).value_or(std::string());
    platform::IniFile ini = platform::IniFile::parse(existing, fs.codePage());
    setIcadSection(ini, settings, moduleName);
    setAcadSection(ini, settings);
    // The sections built above reach the disk only here, and the outcome of this safe write is the
    // function's result.
    return platform::writeFileSafely(iniPath, ini.text(), fs.codePage());
}

} // namespace manager
