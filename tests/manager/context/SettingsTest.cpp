/*
 * Checks how `loadSettings` builds the settings from a profile and a fixed environment. With
 * nothing stored, every folder is derived from the program folder, except the archive and the
 * machine's temporary folder, which come from the environment. The tests also cover how stored
 * values override the defaults, how long values are cut to their buffers, and how a program folder
 * that cannot be spelled exactly is marked unusable. They also check the order in which
 * `writeSettings` writes each key and that a reload gives back what was written.
 */
#include "manager/context/Settings.h"
#include "tests/manager/context/MemoryProfile.h"

#include <gtest/gtest.h>

#include <optional>

using manager::Settings;

namespace {

// The defaults are expected to derive from `programFolder`: for example "/opt/tressla" gives
// "/opt/tressla/Project", "/opt/tressla/Data" and so on.
manager::SettingsEnvironment environment() {
    manager::SettingsEnvironment env;
    env.programFolder = "/opt/tressla";
    env.archiveFolder = "/home/user/Archiv";
    env.temporaryFolder = "/var/tmp";
    env.languageCode = "Cz";
    return env;
}

// A pointer to a string member of Settings, so one table can check many fields through
// `s.*member`.
struct Expected {
    const char *what;
    std::string Settings::*member;
    const char *value;
};

} // namespace

TEST(Settings, EmptyProfileGivesEveryDefault) {
    MemoryProfile profile;
    const Settings s = manager::loadSettings(profile, environment());
    const Expected cases[] = {
        {"system folder", &Settings::pathMain, "/opt/tressla"},
        {"project folder", &Settings::pathProject, "/opt/tressla/Project"},
        {"data folder", &Settings::pathData, "/opt/tressla/Data"},
        {"working folder", &Settings::pathWorking, "/opt/tressla/Working"},
        {"temporary folder", &Settings::pathTmp, "/opt/tressla/Tmp"},
        {"archive folder", &Settings::pathArchiv, "/home/user/Archiv"},
        {"structure folder", &Settings::structureFolder, "/opt/tressla/Stru"},
        {"machine's temporary folder", &Settings::systemTemporaryFolder, "/var/tmp"},
        {"table editor", &Settings::databaseEditor, "/opt/tressla/All/Grido.exe"},
        {"calculation program", &Settings::pathCalc, "/opt/tressla/Arvik/Tarvik.exe"},
        {"AutoCAD", &Settings::pathAcad, "Acad.exe"},
        {"IntelliCAD", &Settings::pathIcad, "RunIcad.exe"},
        {"word processor", &Settings::pathDocedit, "Winword.exe"},
        {"spreadsheet", &Settings::excel, "Excel.exe"},
        {"company job list", &Settings::pathProjectf, "_project.dbf"},
        {"profession letter", &Settings::profese, "I"},
        {"language code", &Settings::languageCode, "Cz"},
        {"CAD flavour", &Settings::cadFlavour, ""},
        {"AutoCAD parameters", &Settings::acadCfg, ""},
        {"manufacturer", &Settings::currProd, ""},
    };
    for (const Expected &c : cases)
        EXPECT_EQ(s.*c.member, c.value) << c.what;
    // The user name has no fixed default here, so the test only checks that one was filled in.
    EXPECT_FALSE(s.user.empty());
    EXPECT_EQ(s.arProfese, 0);
    // The letter is taken from `profese`, whose default is "I".
    EXPECT_EQ(s.professionLetter(), 'I');
    // The title carries the language code in square brackets after the program's name.
    EXPECT_EQ(s.frameTitle(), "TresslaRuvane [Cz]");
    EXPECT_TRUE(s.unusableFolder.empty());
}

// With nothing stored the language code is the build's own, so the title and
// the run-time table names ("Iqn_data.Cz.dbf") are whole; a stored value wins.
TEST(Settings, LanguageCodeIsTheBuildsUnlessOneIsStored) {
    // If no value is stored, the environment's "Cz" is used. A stored "En" wins. A stored empty
    // text is kept as it is and is not replaced by the default.
    const struct {
        std::optional<std::string> stored;
        const char *expected;
    } cases[] = {{std::nullopt, "Cz"}, {"En", "En"}, {"", ""}};
    for (const auto &c : cases) {
        MemoryProfile profile;
        if (c.stored) profile.texts[{"Main", "JazykovaVerze"}] = *c.stored;
        EXPECT_EQ(manager::loadSettings(profile, environment()).languageCode, c.expected);
    }
}

// A program folder that the code page cannot spell is kept as its nearest
// spelling for display, and marked so that nothing is created in it.
TEST(Settings, AProgramFolderTheCodePageCannotSpellIsMarkedUnusable) {
    manager::SettingsEnvironment env = environment();
    env.programFolder = "/opt/Dvorak";
    env.programFolderSpelledExactly = false;
    // Built without a profile, so only the environment decides the folders and the mark.
    const Settings s = manager::defaultSettings(env);
    EXPECT_EQ(s.unusableFolder, "/opt/Dvorak");
    // The check is by whole path parts: the folder itself and anything beneath it count. A sibling
    // folder whose name only starts with the same letters does not count.
    EXPECT_TRUE(manager::isInUnusableFolder(s, "/opt/Dvorak"));
    EXPECT_TRUE(manager::isInUnusableFolder(s, s.pathWorking + "/A12"));
    EXPECT_FALSE(manager::isInUnusableFolder(s, "/opt/Dvorakova/A12"));
    EXPECT_FALSE(manager::isInUnusableFolder(s, "/home/user/Archiv/A12"));
}

TEST(Settings, StoredPathMainDoesNotMoveTheOtherFolders) {
    MemoryProfile profile;
    // Only the system folder is moved. The project, data and other folders still derive from the
    // environment's program folder.
    profile.texts[{"Main", "PathMain"}] = "/srv/office";
    Settings s = manager::loadSettings(profile, environment());
    EXPECT_EQ(s.pathMain, "/srv/office");
    EXPECT_EQ(s.pathProject, "/opt/tressla/Project");
    EXPECT_EQ(s.pathData, "/opt/tressla/Data");
    // The structure folder follows the system folder only once the settings are confirmed.
    EXPECT_EQ(s.structureFolder, "/opt/tressla/Stru");
    // This recomputes the structure folder from `pathMain`, so "/srv/office" gives
    // "/srv/office/Stru".
    manager::deriveStructureFolder(s);
    EXPECT_EQ(s.structureFolder, "/srv/office/Stru");
}

TEST(Settings, StoredValuesOverrideDefaultsAndEmptyStaysEmpty) {
    MemoryProfile profile;
    // A stored empty value replaces the default "Acad.exe" and is not taken as a missing value.
    profile.texts[{"Main", "PathAcad"}] = "";
    profile.texts[{"Main", "JazykovaVerze"}] = "Cz";
    profile.texts[{"Main", "VerzeCADu"}] = "INTELLICAD";
    profile.texts[{"Main", "Profese"}] = "Z";
    profile.texts[{"Main", "CurrProd"}] = "Radik";
    // `ArProfese` is read through `readInt`, so it is seeded in the integer map.
    profile.ints[{"Main", "ArProfese"}] = 1;
    const Settings s = manager::loadSettings(profile, environment());
    EXPECT_EQ(s.pathAcad, "");
    EXPECT_EQ(s.languageCode, "Cz");
    EXPECT_EQ(s.cadFlavour, "INTELLICAD");
    EXPECT_EQ(s.professionLetter(), 'Z');
    EXPECT_EQ(s.currProd, "Radik");
    EXPECT_EQ(s.arProfese, 1);
    EXPECT_EQ(s.frameTitle(), "TresslaRuvane [Cz]");
}

TEST(Settings, LongStoredValuesAreCutToTheirBuffers) {
    MemoryProfile profile;
    // The stored lengths of 300 and 100 are meant to exceed the buffer capacities, so the expected
    // sizes equal the capacities.
    profile.texts[{"Main", "PathData"}] = std::string(300, 'd');
    profile.texts[{"Main", "Profese"}] = std::string(100, 'p');
    profile.texts[{"Main", "User"}] = std::string(100, 'u');
    const Settings s = manager::loadSettings(profile, environment());
    EXPECT_EQ(s.pathData.size(), manager::kPathCapacity);
    EXPECT_EQ(s.profese.size(), manager::kShortTextCapacity);
    EXPECT_EQ(s.user.size(), manager::kShortTextCapacity);
}

TEST(Settings, WritesEveryKeyInTheDialogOrderAndReadsBackTheSame) {
    MemoryProfile profile;
    Settings s = manager::loadSettings(profile, environment());
    s.cadFlavour = "INTELLICAD";
    s.arProfese = 1;
    ASSERT_TRUE(manager::writeSettings(profile, s));
    // Text and integer writes both append to the same log, so `ArProfese` appears among the text
    // keys. Each key is written exactly once.
    const std::vector<std::string> order = {"PathAcad",       "AcadCfg",       "PathIcad",    "IcadCfg",
                                            "VerzeCADu",      "JazykovaVerze", "PathDocedit", "User",
                                            "DataBaseEditor", "Profese",       "Excel",       "PathMain",
                                            "PathProject",    "PathData",      "PathWorking", "PathTmp",
                                            "PathArchiv",     "PathCalc",      "ArProfese",   "PathProjectf"};
    EXPECT_EQ(profile.writes, order);
    // A reload from the same profile must give back the written values.
    const Settings again = manager::loadSettings(profile, environment());
    EXPECT_EQ(again.cadFlavour, "INTELLICAD");
    EXPECT_EQ(again.arProfese, 1);
    EXPECT_EQ(again.pathProject, s.pathProject);
}
