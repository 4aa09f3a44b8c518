/*
 * Tests the settings model without widgets: the model edits a shared Settings object, writes it to
 * a MemoryProfile in accept(), and classifies each field as editable or browsable. The model takes
 * the Settings when it is built. Text edits stay inside the model until accept(), while chooseCad
 * writes the CAD flavour into the settings at once. accept() writes twenty keys under Main in a
 * fixed order and then derives the structure folder from the system folder.
 */
#include "manager/app/SystemSettingsModel.h"

#include "tests/manager/context/MemoryProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using manager::CadChoice;
using manager::SettingsField;
using manager::SystemSettingsModel;

// Same defaults as the dialog test, so Working, Tmp and the other folders derive from /opt/tr.
manager::Settings sampleSettings() {
    manager::SettingsEnvironment env;
    env.programFolder = "/opt/tr";
    env.archiveFolder = "/home/u/Archiv";
    manager::Settings s = manager::defaultSettings(env);
    s.languageCode = "Cz";
    return s;
}

// An empty stored flavour shows AutoCAD, and an unknown or differently cased value selects no
// radio.
TEST(SystemSettingsModel, StoredCadChoiceSelectsItsRadio) {
    const struct {
        const char *stored;
        CadChoice shown;
    } cases[] = {
        {"", CadChoice::AutoCad},
        {"AUTOCAD", CadChoice::AutoCad},
        {"INTELLICAD", CadChoice::IntelliCad},
        {"IntelliCad", CadChoice::None}, // compared exactly, letter case included
        {"BRICSCAD", CadChoice::None},
    };
    for (const auto &c : cases) {
        manager::Settings s = sampleSettings();
        s.cadFlavour = c.stored;
        // Each case builds its own model over its own copy of the settings.
        EXPECT_EQ(SystemSettingsModel(s).cadChoice(), c.shown) << c.stored;
    }
}

TEST(SystemSettingsModel, RadioClickTakesEffectAtOnceAndSurvivesCancel) {
    manager::Settings s = sampleSettings();
    MemoryProfile profile;
    {
        // The model lives only in this block, so leaving the block stands for a cancelled dialog.
        SystemSettingsModel model(s);
        model.setText(SettingsField::WorkingFolder, "/elsewhere");
        model.chooseCad(CadChoice::IntelliCad);
        EXPECT_EQ(s.cadFlavour, "INTELLICAD");
        // The dialog is cancelled: the model goes without accept().
    }
    EXPECT_EQ(s.cadFlavour, "INTELLICAD");
    // The working folder edit was never accepted, so the settings keep the default.
    EXPECT_EQ(s.pathWorking, "/opt/tr/Working");
    EXPECT_TRUE(profile.writes.empty());
}

TEST(SystemSettingsModel, ProfessionFieldTakesOneCharacterOthersAreCutAt256) {
    manager::Settings s = sampleSettings();
    SystemSettingsModel model(s);
    model.setText(SettingsField::Profession, "ZX");
    EXPECT_EQ(model.text(SettingsField::Profession), "Z");
    // A 300-character path is cut to 256 characters.
    model.setText(SettingsField::DataFolder, std::string(300, 'd'));
    EXPECT_EQ(model.text(SettingsField::DataFolder).size(), 256u);
    // isEditable and browseKind are static, so they depend on the field alone.
    EXPECT_FALSE(SystemSettingsModel::isEditable(SettingsField::User));
    EXPECT_TRUE(SystemSettingsModel::isEditable(SettingsField::AcadProgram));
    EXPECT_TRUE(SystemSettingsModel::isEditable(SettingsField::IcadParameters));
}

TEST(SystemSettingsModel, OkWritesEveryKeyInTheDialogsOrderAndMovesTheStructureFolder) {
    manager::Settings s = sampleSettings();
    MemoryProfile profile;
    SystemSettingsModel model(s);
    model.setText(SettingsField::SystemFolder, "/srv/system");
    model.setText(SettingsField::Profession, "Z");
    model.setText(SettingsField::AcadProgram, "/usr/bin/cad");
    model.setArchiveByProfession(true);
    // accept reports success because the memory profile refuses nothing here.
    ASSERT_TRUE(model.accept(profile));

    const std::vector<std::string> order = {"PathAcad",       "AcadCfg",       "PathIcad",    "IcadCfg",
                                            "VerzeCADu",      "JazykovaVerze", "PathDocedit", "User",
                                            "DataBaseEditor", "Profese",       "Excel",       "PathMain",
                                            "PathProject",    "PathData",      "PathWorking", "PathTmp",
                                            "PathArchiv",     "PathCalc",      "ArProfese",   "PathProjectf"};
    EXPECT_EQ(profile.writes, order);
    EXPECT_EQ(profile.texts.at({"Main", "PathMain"}), "/srv/system");
    EXPECT_EQ(profile.texts.at({"Main", "Profese"}), "Z");
    EXPECT_EQ(profile.texts.at({"Main", "PathAcad"}), "/usr/bin/cad");
    // Not clicked: the empty choice is written back empty.
    EXPECT_EQ(profile.texts.at({"Main", "VerzeCADu"}), "");
    EXPECT_EQ(profile.texts.at({"Main", "JazykovaVerze"}), "Cz");
    EXPECT_EQ(profile.ints.at({"Main", "ArProfese"}), 1);
    // The structure folder becomes the new system folder plus /Stru, and the profession letter
    // comes from the accepted Z.
    EXPECT_EQ(s.structureFolder, "/srv/system/Stru");
    EXPECT_EQ(s.professionLetter(), 'Z');
}

TEST(SystemSettingsModel, OkWithoutChangesStillMovesTheStructureFolderUnderTheSystemFolder) {
    manager::Settings s = sampleSettings();
    s.pathMain = "/data/main"; // stored elsewhere than the program folder
    s.structureFolder = "/opt/tr/Stru";
    MemoryProfile profile;
    // A temporary model is enough: accept alone re-derives the structure folder from pathMain and
    // replaces /opt/tr/Stru.
    SystemSettingsModel(s).accept(profile);
    EXPECT_EQ(s.structureFolder, "/data/main/Stru");
}

TEST(SystemSettingsModel, BrowseResultsGoIntoTheirFields) {
    manager::Settings s = sampleSettings();
    SystemSettingsModel model(s);
    // A trailing slash is removed from folder results, but a bare / is kept, since removing it
    // would leave an empty path.
    model.applyBrowseResult(SettingsField::ArchiveFolder, "/d/arch/x/");
    EXPECT_EQ(model.text(SettingsField::ArchiveFolder), "/d/arch/x");
    model.applyBrowseResult(SettingsField::TmpFolder, "/");
    EXPECT_EQ(model.text(SettingsField::TmpFolder), "/");
    // File results are stored exactly as given.
    model.applyBrowseResult(SettingsField::TextProcessor, "/usr/bin/writer");
    EXPECT_EQ(model.text(SettingsField::TextProcessor), "/usr/bin/writer");

    // Fields that are not paths have no browse kind, while the other fields map to their own
    // kinds, and folder pickers to their own titles.
    EXPECT_EQ(SystemSettingsModel::browseKind(SettingsField::User), manager::BrowseKind::None);
    EXPECT_EQ(SystemSettingsModel::browseKind(SettingsField::AcadParameters), manager::BrowseKind::None);
    EXPECT_EQ(SystemSettingsModel::browseKind(SettingsField::LumraProgram),
              manager::BrowseKind::ProgramFromEmpty);
    EXPECT_EQ(SystemSettingsModel::browseKind(SettingsField::CompanyJobList), manager::BrowseKind::JobList);
    EXPECT_EQ(SystemSettingsModel::folderBrowseTitle(SettingsField::DataFolder),
              manager::TextId::BrowseDataFolderTitle);
}

} // namespace
