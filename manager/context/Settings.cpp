/*
 * Builds settings from the platform's description of the machine and overlays the values stored in
 * the profile's Main section. It writes them back in one batch and answers two path questions.
 * loadSettings runs defaultSettings first and then readSettings, so a stored value replaces a
 * default only where one exists. deriveStructureFolder recomputes the one derived folder from
 * pathMain as it stands.
 */
#include "Settings.h"

#include <utility>

namespace manager {
namespace {

const char *const kSection = "Main";

std::string cut(std::string text, std::size_t capacity) {
    // The cut is by bytes: a stored path of 300 bytes keeps its first 259.
    if (text.size() > capacity) text.resize(capacity);
    return text;
}

void readText(const platform::Profile &profile, const char *key, std::string &buffer,
              std::size_t capacity = kPathCapacity) {
    // Only a value the profile returns replaces the buffer. A missing key keeps the default, and
    // an empty stored text makes it empty.
    if (auto stored = profile.readText(kSection, key)) buffer = cut(std::move(*stored), capacity);
}

// The default `User`: the organisation of the build.
const char *const kDefaultUser = "Kolbin 92 s.r.o., Brno";

} // namespace

std::string joinPath(const std::string &folder, const std::string &name, char separator) {
    // An empty folder yields the bare name: joinPath("", "Stru") is "Stru", while
    // joinPath("/opt/m", "Stru") is "/opt/m/Stru".
    if (folder.empty()) return name;
    return folder + separator + name;
}

std::string Settings::frameTitle() const {
    return applicationName + " [" + languageCode + "]";
}

Settings defaultSettings(const SettingsEnvironment &env) {
    const char sep = env.separator;
    const std::string &program = env.programFolder;
    Settings s;
    s.programFolder = program;
    // The folder is still used for every default below; it is only marked so nothing gets created
    // inside it.
    if (!env.programFolderSpelledExactly) s.unusableFolder = program;
    s.languageCode = env.languageCode;
    s.pathMain = program;
    s.pathProject = joinPath(program, "Project", sep);
    s.pathWorking = joinPath(program, "Working", sep);
    s.pathData = joinPath(program, "Data", sep);
    s.pathTmp = joinPath(program, "Tmp", sep);
    s.structureFolder = joinPath(program, "Stru", sep);
    s.pathArchiv = env.archiveFolder;
    s.systemTemporaryFolder = env.temporaryFolder;
    // Nested joins: program folder "/opt/m" gives "/opt/m/Arvik/Tarvik.exe".
    s.pathCalc = joinPath(joinPath(program, "Arvik", sep), "Tarvik.exe", sep);
    s.databaseEditor = joinPath(joinPath(program, "All", sep), "Grido.exe", sep);
    // The outside programs default to bare executable names with no folder.
    s.pathAcad = "Acad.exe";
    s.pathIcad = "RunIcad.exe";
    s.pathDocedit = "Winword.exe";
    s.excel = "Excel.exe";
    s.pathProjectf = "_project.dbf";
    s.profese = "I";
    s.user = kDefaultUser;
    return s;
}

void readSettings(const platform::Profile &profile, Settings &s) {
    readText(profile, "PathAcad", s.pathAcad);
    readText(profile, "AcadCfg", s.acadCfg);
    readText(profile, "PathIcad", s.pathIcad);
    readText(profile, "IcadCfg", s.icadCfg);
    readText(profile, "VerzeCADu", s.cadFlavour);
    readText(profile, "JazykovaVerze", s.languageCode);
    readText(profile, "VerzeAutoCADu", s.autocadVersion);
    readText(profile, "JazykovaVerzeDetailne", s.detailedLanguage);
    readText(profile, "PathDocedit", s.pathDocedit);
    // User and Profese are cut to 67 bytes; every other text to 259.
    readText(profile, "User", s.user, kShortTextCapacity);
    readText(profile, "DataBaseEditor", s.databaseEditor);
    readText(profile, "Profese", s.profese, kShortTextCapacity);
    readText(profile, "Excel", s.excel);
    readText(profile, "PathMain", s.pathMain);
    readText(profile, "PathProject", s.pathProject);
    readText(profile, "PathProjectf", s.pathProjectf);
    readText(profile, "PathTmp", s.pathTmp);
    readText(profile, "PathData", s.pathData);
    readText(profile, "PathWorking", s.pathWorking);
    readText(profile, "PathArchiv", s.pathArchiv);
    readText(profile, "PathCalc", s.pathCalc);
    readText(profile, "CurrProd", s.currProd);
    if (auto stored = profile.readInt(kSection, "ArProfese")) s.arProfese = *stored;
}

Settings loadSettings(const platform::Profile &profile, const SettingsEnvironment &env) {
    // The defaults are built before anything is read, so a stored PathMain does
    // not move the other folders.
    Settings s = defaultSettings(env);
    readSettings(profile, s);
    return s;
}

bool writeSettings(platform::Profile &profile, const Settings &s) {
    // The array's order is the write order. VerzeAutoCADu, JazykovaVerzeDetailne and CurrProd are
    // read but not written here.
    const std::pair<const char *, const std::string *> textsBeforeSwitch[] = {
        {"PathAcad", &s.pathAcad},
        {"AcadCfg", &s.acadCfg},
        {"PathIcad", &s.pathIcad},
        {"IcadCfg", &s.icadCfg},
        {"VerzeCADu", &s.cadFlavour},
        {"JazykovaVerze", &s.languageCode},
        {"PathDocedit", &s.pathDocedit},
        {"User", &s.user},
        {"DataBaseEditor", &s.databaseEditor},
        {"Profese", &s.profese},
        {"Excel", &s.excel},
        {"PathMain", &s.pathMain},
        {"PathProject", &s.pathProject},
        {"PathData", &s.pathData},
        {"PathWorking", &s.pathWorking},
        {"PathTmp", &s.pathTmp},
        {"PathArchiv", &s.pathArchiv},
        {"PathCalc", &s.pathCalc},
    };
    // One write of the store: a failure leaves every setting as it was.
    profile.beginBatch();
    bool ok = true;
    for (const auto &[key, value] : textsBeforeSwitch)
        ok = profile.writeText(kSection, key, *value) && ok;
    ok = profile.writeInt(kSection, "ArProfese", s.arProfese) && ok;
    ok = profile.writeText(kSection, "PathProjectf", s.pathProjectf) && ok;
    // The batch is ended even after a failed write. True only when every write and the batch end
    // succeeded.
    return profile.endBatch() && ok;
}

bool isInUnusableFolder(const Settings &settings, const std::string &path) {
    const std::string &folder = settings.unusableFolder;
    // An empty unusable folder contains nothing; otherwise `path` must start with it.
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
    // The match must stop at a component boundary. Folder "/a/b" covers "/a/b" and "/a/b/c" but
    // not "/a/bc", and a folder ending in '/' covers anything that starts with it. Only '/' is
    // checked.
    return path.size() == folder.size() || path[folder.size()] == '/' || folder.back() == '/';
}

void deriveStructureFolder(Settings &s, char separator) {
    // It uses the current pathMain, so after a stored PathMain is read or edited the structure
    // folder follows it, unlike the start-up default.
    s.structureFolder = joinPath(s.pathMain, "Stru", separator);
}

} // namespace manager
