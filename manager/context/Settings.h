#pragma once

#include "platform/Profile.h"

#include <string>

namespace manager {

// The folders and settings that every operation of the project manager reads.
// Texts are in the program's code page. Folders are kept without a trailing
// separator and joined to names with the native separator.
struct Settings {
    // Fixed at start-up.
    std::string applicationName = "TresslaRuvane";
    std::string versionText = "3.5.x";
    std::string programFolder;
    // The program folder when the code page cannot spell the folder the
    // system names (its text names another folder); empty otherwise. Nothing
    // is created at or below it.
    std::string unusableFolder;
    // Derived, not stored: "Stru" under the program folder at start-up, "Stru"
    // under the system folder once the settings dialog has been confirmed.
    std::string structureFolder;
    // The machine's temporary folder, named at start-up: the clip file goes
    // there while PathTmp is empty.
    std::string systemTemporaryFolder;

    // Stored in section Main.
    std::string pathAcad;         // PathAcad
    std::string acadCfg;          // AcadCfg
    std::string pathIcad;         // PathIcad
    std::string icadCfg;          // IcadCfg
    std::string cadFlavour;       // VerzeCADu: "AUTOCAD", "INTELLICAD" or empty
    std::string languageCode;     // JazykovaVerze: put into run-time table names
    std::string autocadVersion;   // VerzeAutoCADu
    std::string detailedLanguage; // JazykovaVerzeDetailne
    std::string pathDocedit;      // PathDocedit
    std::string user;             // User
    std::string databaseEditor;   // DataBaseEditor
    std::string profese;          // Profese: its first letter goes into document names
    std::string excel;            // Excel
    std::string pathMain;         // PathMain: the system folder
    std::string pathProject;      // PathProject
    std::string pathProjectf;     // PathProjectf: the company job list
    std::string pathTmp;          // PathTmp
    std::string pathData;         // PathData
    std::string pathWorking;      // PathWorking
    std::string pathArchiv;       // PathArchiv
    std::string pathCalc;         // PathCalc
    std::string currProd;         // CurrProd: read only
    int arProfese = 0;            // ArProfese

    // The profession letter that goes into document names ("I" when not set).
    char professionLetter() const { return profese.empty() ? 'I' : profese.front(); }

    // The frame's own title, "TresslaRuvane [Cz]".
    std::string frameTitle() const;
};

// Whether `path` is the unusable program folder or lies below it.
bool isInUnusableFolder(const Settings &settings, const std::string &path);

// Stored texts longer than their buffer are cut to fit: 259 bytes for paths
// and most texts, 67 for Profese and User.
constexpr std::size_t kPathCapacity = 259;
constexpr std::size_t kShortTextCapacity = 67;

// What the platform tells about this machine before any setting is read.
struct SettingsEnvironment {
    std::string programFolder;   // the folder of the running executable
    std::string archiveFolder;   // the platform's default archive folder
    std::string temporaryFolder; // the platform's temporary folder
    char separator = '/';        // the native path separator
    // False when the program folder's name holds characters the code page
    // cannot spell: programFolder is then only the nearest spelling.
    bool programFolderSpelledExactly = true;
    // The build's own language code ("Cz", "En"): JazykovaVerze when nothing
    // is stored.
    std::string languageCode;
};

// Builds every default from the program folder.
Settings defaultSettings(const SettingsEnvironment &env);

// Reads the stored settings over the defaults, in the fixed order; a missing
// value keeps its default, an empty stored text is empty.
void readSettings(const platform::Profile &profile, Settings &settings);

// Starts the program's settings: defaults, then the stored values.
Settings loadSettings(const platform::Profile &profile, const SettingsEnvironment &env);

// Writes every setting to the store in the order the settings dialog uses.
bool writeSettings(platform::Profile &profile, const Settings &settings);

// After the settings dialog's OK: the structure folder moves under the system folder.
void deriveStructureFolder(Settings &settings, char separator = '/');

// Joins a folder and a name with the separator.
std::string joinPath(const std::string &folder, const std::string &name, char separator = '/');

} // namespace manager
