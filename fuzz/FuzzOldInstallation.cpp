// What the import of a job from an earlier version reads from the old
// installation, each part of any bytes (cut at "----" lines): the
// configuration file, the old job list shown in the row picker, and the old
// project list that gets the profession field.

#include "FuzzSupport.h"
#include "ManagerFuzzSupport.h"

#include "manager/archive/OldConfiguration.h"
#include "manager/archive/ProjectListUpgrade.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/RowPickerModel.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

std::string readAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static fuzzing::ManagerWorld world;
    fuzzing::InputCursor input(data, size);
    const std::string_view configuration = input.takePart();
    const std::string jobList = fuzzing::writeScratchFile("_project.dbf", input.takePart());
    const std::string_view projectBytes = input.rest();
    const std::string projectList = fuzzing::writeScratchFile("_pr_0001.dbf", projectBytes);

    if (const auto folders = manager::parseOldConfiguration(configuration, world.language.codePage()))
        if (folders->project.empty() || folders->drawings.empty()) std::abort();
    const std::string configPath = fuzzing::writeScratchFile("Config.eqn", configuration);
    (void)manager::readOldConfiguration(world.fs, configPath, fuzzing::scratchFolder());

    world.ui.clearRecords();
    manager::Catalogue catalogue(world.context);
    manager::RowPickerModel picker(catalogue, jobList);
    if (picker.load()) {
        for (const auto &row : picker.rows())
            if (row.size() != picker.columns().size()) std::abort();
    }
    picker.select(0);
    (void)picker.pickedValues();

    const manager::ProjectListUpgrade result = manager::addProjectKindField(catalogue, projectList);
    if (result != manager::ProjectListUpgrade::Upgraded && readAll(projectList) != projectBytes) std::abort();
    return 0;
}
