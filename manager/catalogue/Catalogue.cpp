/*
 * Builds the paths of the catalogue's files by joining names onto the settings' project, working
 * and structure folders, and adds messages to the user around folder creation and name checks.
 * Paths are built anew on each call, so a change of settings shows in the next path.
 */
#include "Catalogue.h"

#include "manager/lang/SystemReason.h"
#include "manager/lang/TextFormat.h"

#include <cerrno>

namespace manager {

Catalogue::Catalogue(ManagerContext &context) : context_(context), tree_(context.codePage()) {}

void Catalogue::resetLayouts() {
    jobLayout_.reset();
    projectLayout_.reset();
    documentLayout_.reset();
}

bool Catalogue::createFolder(const std::string &path) const {
    // Such a folder is refused without a message and before the file system is touched.
    if (isInUnusableFolder(settings(), path)) return false;
    if (context_.fs().createFolder(path)) return true;
    // errno is saved at once, since building the message could change it.
    const int error = errno;
    context_.showError(withReason(context_.language(), context_.text(TextId::FolderNotCreated, {path}), error,
                                  TextId::FailureReason));
    return false;
}

bool Catalogue::checkNamePart(std::string_view text) const {
    const NameProblem problem = checkFileNamePart(text);
    if (problem == NameProblem::None) return true;
    // The refused text itself is shown in the message.
    context_.showError(nameProblemTextId(problem), {text});
    return false;
}

std::string Catalogue::jobListPath() const {
    return platform::Fs::join(settings().pathProject, "_project.dbf");
}

std::string Catalogue::jobListTemplatePath() const {
    return structurePath("_project.dbf");
}

std::string Catalogue::jobFolder(std::string_view jobCode) const {
    return platform::Fs::join(settings().pathProject, std::string(jobCode));
}

std::string Catalogue::projectListPath(std::string_view jobCode) const {
    // For the job code "ABC" this gives project folder/ABC/ABC_proj.dbf.
    return platform::Fs::join(jobFolder(jobCode), std::string(jobCode) + "_proj.dbf");
}

std::string Catalogue::documentListPath(std::string_view jobCode) const {
    return platform::Fs::join(jobFolder(jobCode), std::string(jobCode) + "_doc.dbf");
}

std::string Catalogue::workingJobFolder(std::string_view jobCode) const {
    return platform::Fs::join(settings().pathWorking, std::string(jobCode));
}

std::string Catalogue::documentFilePath(std::string_view jobCode, std::string_view name,
                                        std::string_view extension) const {
    return platform::Fs::join(workingJobFolder(jobCode), std::string(name) + "." + std::string(extension));
}

std::string Catalogue::structurePath(std::string_view name) const {
    return platform::Fs::join(settings().structureFolder, std::string(name));
}

std::string Catalogue::templatePath(std::string_view stem) const {
    // The language turns the stem into the file name, which is then looked up in the structure
    // folder.
    return structurePath(context_.language().templateName(stem));
}

} // namespace manager
