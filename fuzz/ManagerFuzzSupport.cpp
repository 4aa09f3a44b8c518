/*
 * Builds the project manager's surroundings for the fuzz targets. All suite paths and the language
 * settings are placed under a "Suite" folder in the scratch folder, and the folders the readers
 * expect are created.
 */
#include "ManagerFuzzSupport.h"

#include <filesystem>

namespace fuzzing {

// The context is constructed before the body fills in the settings paths.
ManagerWorld::ManagerWorld() : context(settings, language, fs, ui, launcher, scratchPath("Windows")) {
    const std::string root = scratchPath("Suite");
    settings.pathMain = root;
    settings.pathWorking = root + "/Working";
    settings.pathProject = root + "/Project";
    settings.pathData = root + "/Data";
    settings.pathTmp = root + "/Tmp";
    settings.structureFolder = root + "/Stru";
    settings.cadFlavour = "AUTOCAD";
    settings.languageCode = "Cz";
    settings.detailedLanguage = "Czech";
    settings.profese = "I";
    // create_directories also creates missing parent folders and does not fail on ones that
    // already exist.
    for (const char *folder : {"/Working/_A1", "/Project/_A1", "/Data", "/Tmp", "/Stru"})
        std::filesystem::create_directories(root + folder);
}

} // namespace fuzzing
